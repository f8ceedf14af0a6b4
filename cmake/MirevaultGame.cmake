# Game modules: one call builds everything a game folder holds.
include_guard(GLOBAL)
include(MirevaultAssets)

# mirevault_game_module(<lib> NUMBER <n> SOURCES <src>... ENTRY <src>
#                       [ASSETS <dir>] [MODULE_NAME <name>] [MODULE_DIR <dir>] [EMBED_AS <name>] [NOT_SHIPPED])
#
# In the folder of the calling CMakeLists.txt (games/game<n>/):
# - bakes <ASSETS> (default assets/: art/**/*.svg, clips/*.json, texts.json, sounds/*.wav) with the
#   framework's furniture (assets/framework) into one pack, target mirevault_pack_<lib>;
# - builds the game's content as the static library mv_<lib> (SOURCES; include/ is its public
#   header folder), which the game's tests link; <LIB>_PACK_FILE names the baked pack;
# - builds the module file <MODULE_NAME>.mvm (default Game<n>) into <MODULE_DIR> (default the
#   program's modules folder) from ENTRY, with the pack embedded under <EMBED_AS> (default <lib>),
#   which the entry reads as <LIB>_GAME_PACK; the target is <lib>_module;
# - unless NOT_SHIPPED, makes the program depend on the module;
# - adds tests/ when it has a CMakeLists.txt, and runs walkthrough.mvs through the real hub
#   (CTest <lib>_script_walkthrough) when the folder has one.
function(mirevault_game_module lib)
  cmake_parse_arguments(arg "NOT_SHIPPED" "NUMBER;ENTRY;ASSETS;MODULE_NAME;MODULE_DIR;EMBED_AS" "SOURCES" ${ARGN})
  if(NOT arg_NUMBER OR NOT arg_ENTRY OR NOT arg_SOURCES)
    message(FATAL_ERROR "mirevault_game_module(${lib}): NUMBER, SOURCES and ENTRY are required")
  endif()
  if(NOT arg_ASSETS)
    set(arg_ASSETS ${CMAKE_CURRENT_SOURCE_DIR}/assets)
  endif()
  if(NOT arg_MODULE_NAME)
    set(arg_MODULE_NAME Game${arg_NUMBER})
  endif()
  if(NOT arg_MODULE_DIR)
    set(arg_MODULE_DIR ${MIREVAULT_MODULE_DIR})
  endif()
  if(NOT arg_EMBED_AS)
    set(arg_EMBED_AS ${lib})
  endif()
  string(MAKE_C_IDENTIFIER ${lib} id)
  string(TOUPPER ${id} ID)
  if(NOT MIREVAULT_MODULE_PACK_DIR)
    message(FATAL_ERROR "mirevault_game_module(${lib}): MIREVAULT_MODULE_PACK_DIR is not set")
  endif()
  set(pack ${MIREVAULT_MODULE_PACK_DIR}/${lib}.pack)

  # A module's clips place the game-screen furniture, so its pack carries the framework's library.
  mirevault_asset_pack(${lib} ${arg_ASSETS} ${pack} INCLUDE ${PROJECT_SOURCE_DIR}/assets/framework)

  add_library(mv_${lib} STATIC ${arg_SOURCES})
  set_target_properties(mv_${lib} PROPERTIES POSITION_INDEPENDENT_CODE ON)
  if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/include)
    target_include_directories(mv_${lib} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/include)
  endif()
  target_link_libraries(mv_${lib} PUBLIC mv_framework)
  target_compile_definitions(mv_${lib} PUBLIC ${ID}_PACK_FILE="${pack}")
  add_dependencies(mv_${lib} mirevault_pack_${lib})

  add_library(${lib}_module MODULE ${arg_ENTRY})
  set_target_properties(${lib}_module PROPERTIES PREFIX "" OUTPUT_NAME ${arg_MODULE_NAME} SUFFIX ".mvm"
                        LIBRARY_OUTPUT_DIRECTORY ${arg_MODULE_DIR})
  target_link_libraries(${lib}_module PRIVATE mv_${lib})
  target_compile_definitions(${lib}_module PRIVATE ${ID}_GAME_PACK="${arg_EMBED_AS}")
  mirevault_embed_pack(${lib}_module ${arg_EMBED_AS} ${pack})
  add_dependencies(${lib}_module mirevault_pack_${lib})

  if(NOT arg_NOT_SHIPPED AND TARGET mirevault)
    add_dependencies(mirevault ${lib}_module)
  endif()

  if(MIREVAULT_TESTS AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/tests/CMakeLists.txt)
    add_subdirectory(${CMAKE_CURRENT_SOURCE_DIR}/tests ${CMAKE_CURRENT_BINARY_DIR}/tests)
  endif()
  if(MIREVAULT_TESTS AND TARGET mv-run AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/walkthrough.mvs)
    add_test(NAME ${lib}_script_walkthrough
             COMMAND mv-run --hub --shots ${CMAKE_CURRENT_BINARY_DIR}/shots ${CMAKE_CURRENT_SOURCE_DIR}/walkthrough.mvs)
  endif()
endfunction()
