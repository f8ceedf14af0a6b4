#pragma once
// The C entry every module file exports. The hub reads `contractVersion` first and touches
// nothing else of a module whose version differs from its own.
//
//   MV_MODULE_ENTRY(22, createRoot)
//
// where `createRoot(mv::contract::ModuleContext&)` registers the module's library and classes
// into the context's scope and returns its root.
#include <cstdint>
#include <exception>
#include <memory>

#include "mv/contract/module.hpp"
#include "mv/stage/registry.hpp"

namespace mv::stage {
class Stage;
}

namespace mv::contract {

// Raised whenever the contract changes in a way old modules cannot follow.
inline constexpr std::uint32_t kContractVersion = 1;

// What the hub lends a module while it creates its root.
struct ModuleContext {
  stage::Stage* stage = nullptr;
  // Everything the module registers goes into this scope; the hub closes it when it removes
  // the module.
  stage::Registry::Scope scope = stage::Registry::kAppScope;
};

}  // namespace mv::contract

extern "C" {

struct MvModuleEntry {
  std::uint32_t contractVersion;
  std::int32_t gameNumber;
  // Registers the module's library and classes and returns its root, owned by the caller, not
  // yet on the stage. Null when the module cannot start. Never throws.
  mv::contract::ModuleRoot* (*create)(mv::contract::ModuleContext* context);
};

// The symbol the hub looks up in a module file.
inline constexpr const char* kMvModuleEntrySymbol = "mv_module_entry";
using MvModuleEntryFn = const MvModuleEntry* (*)();

}  // extern "C"

// Defines the module's entry; `createRoot` returns std::unique_ptr<ModuleRoot> (or a derived one).
#define MV_MODULE_ENTRY(gameNumber_, createRoot_)                                               \
  namespace {                                                                                   \
  mv::contract::ModuleRoot* mvModuleCreate(mv::contract::ModuleContext* context) {              \
    if (!context || !context->stage) return nullptr;                                            \
    try {                                                                                       \
      return createRoot_(*context).release();                                                   \
    } catch (const std::exception&) {                                                           \
      return nullptr;                                                                           \
    } catch (...) {                                                                             \
      return nullptr;                                                                           \
    }                                                                                           \
  }                                                                                             \
  const MvModuleEntry mvModuleEntry{mv::contract::kContractVersion, (gameNumber_), &mvModuleCreate}; \
  }                                                                                             \
  extern "C" __attribute__((visibility("default"))) const MvModuleEntry* mv_module_entry() {    \
    return &mvModuleEntry;                                                                      \
  }
