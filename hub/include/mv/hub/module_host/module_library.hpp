#pragma once
// One loaded module file: a shared library opened with dlopen, either from the modules folder
// or from checked bytes through an anonymous memory file.
//
// Once module code may have reached the stage (its root was created), the library is pinned:
// it stays mapped until the process ends, because records, listeners and timers of the shared
// runtime may still refer to its code. Libraries whose code never ran beyond the entry are
// closed at once.
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "mv/contract/entry.hpp"
#include "mv/hub/module_host/module_digests.hpp"

namespace mv::hub {

class ModuleLibrary {
 public:
  // Opens a module file and checks its entry: contract version and game number.
  // Null with `error` set when it cannot be used.
  static std::shared_ptr<ModuleLibrary> open(const std::filesystem::path& file, int game, std::string& error);
  // The same from bytes that already passed the integrity check (`digest` is theirs). A pinned
  // library loaded earlier from the same digest is returned instead of a second copy.
  static std::shared_ptr<ModuleLibrary> openBytes(std::span<const std::uint8_t> bytes, const Sha256& digest,
                                                  const std::string& name, int game, std::string& error);

  ~ModuleLibrary();
  ModuleLibrary(const ModuleLibrary&) = delete;
  ModuleLibrary& operator=(const ModuleLibrary&) = delete;

  const MvModuleEntry& entry() const { return *entry_; }
  const std::string& name() const { return name_; }
  // Keeps the library mapped until the process ends.
  static void pin(const std::shared_ptr<ModuleLibrary>& lib);
  bool pinned() const { return pinned_; }

 private:
  ModuleLibrary() = default;
  static std::shared_ptr<ModuleLibrary> finishOpen(void* handle, std::string name, int game, std::string& error);

  void* handle_ = nullptr;
  const MvModuleEntry* entry_ = nullptr;
  std::string name_;
  bool pinned_ = false;
  std::optional<Sha256> digest_;
  int fd_ = -1;  // the memory file of a module loaded from bytes
};

}  // namespace mv::hub
