/*
 * Loads a game's module with dlopen, from a file on disk or from bytes in memory, and checks its
 * entry before handing it out. Both open and openBytes end in finishOpen, which compares the
 * contract version and the game number. A library that is refused, or dropped before it is pinned,
 * is closed by its destructor. Pinning keeps it in a process-wide table for the rest of the run,
 * where openBytes looks first and reuses a library whose digest and game both match.
 */
#include "mv/hub/module_host/module_library.hpp"

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <map>
#include <mutex>
#include <vector>

namespace mv::hub {

namespace {

// dlerror gives null when nothing has failed since its last call, and a std::string must not be
// built from null.
std::string dlError() {
  const char* e = dlerror();
  return e ? e : "unknown error";
}

// Pinned libraries by digest of the bytes they were loaded from, for the rest of the run.
struct PinnedTable {
  std::mutex mutex;
  std::map<Sha256, std::shared_ptr<ModuleLibrary>> byDigest;
  std::vector<std::shared_ptr<ModuleLibrary>> all;
};
PinnedTable& pinnedTable() {
  static auto* table = new PinnedTable();  // never destroyed: pinned code outlives static teardown
  return *table;
}

}  // namespace

std::shared_ptr<ModuleLibrary> ModuleLibrary::finishOpen(void* handle, std::string name, int game,
                                                         std::string& error) {
  std::shared_ptr<ModuleLibrary> lib(new ModuleLibrary());
  // The library owns the handle from here on, so each early return below closes it through the
  // destructor; callers must not call dlclose themselves.
  lib->handle_ = handle;
  lib->name_ = std::move(name);
  // Clears an older error, so that the message below can only come from this dlsym call.
  dlerror();
  auto fn = reinterpret_cast<MvModuleEntryFn>(dlsym(handle, kMvModuleEntrySymbol));
  if (!fn) {
    error = lib->name_ + ": no module entry (" + dlError() + ")";
    return nullptr;
  }
  const MvModuleEntry* entry = fn();
  if (!entry) {
    error = lib->name_ + ": the module entry is empty";
    return nullptr;
  }
  if (entry->contractVersion != contract::kContractVersion) {
    error = lib->name_ + ": contract version " + std::to_string(entry->contractVersion) + ", the hub needs " +
            std::to_string(contract::kContractVersion);
    return nullptr;
  }
  if (entry->gameNumber != game) {
    error = lib->name_ + ": the module is game " + std::to_string(entry->gameNumber) + ", not game " +
            std::to_string(game);
    return nullptr;
  }
  if (!entry->create) {
    error = lib->name_ + ": the module entry has no create function";
    return nullptr;
  }
  lib->entry_ = entry;
  return lib;
}

std::shared_ptr<ModuleLibrary> ModuleLibrary::open(const std::filesystem::path& file, int game, std::string& error) {
  void* handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    error = file.string() + ": " + dlError();
    return nullptr;
  }
  return finishOpen(handle, file.filename().string(), game, error);
}

std::shared_ptr<ModuleLibrary> ModuleLibrary::openBytes(std::span<const std::uint8_t> bytes, const Sha256& digest,
                                                        const std::string& name, int game, std::string& error) {
  {
    auto& table = pinnedTable();
    std::lock_guard lock(table.mutex);
    if (auto it = table.byDigest.find(digest); it != table.byDigest.end()) {
      // The same bytes asked for under another game number fall through to a new load, where
      // finishOpen checks the number again.
      if (it->second->entry().gameNumber == game) return it->second;
    }
  }
  int fd = memfd_create(name.c_str(), MFD_CLOEXEC | MFD_ALLOW_SEALING);
  if (fd < 0) {
    error = name + ": no memory file (" + std::strerror(errno) + ")";
    return nullptr;
  }
  std::size_t done = 0;
  // write may take only part of the data, so the loop goes on from done, and a call interrupted by
  // a signal is repeated.
  while (done < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      error = name + ": writing the memory file failed (" + std::strerror(errno) + ")";
      ::close(fd);
      return nullptr;
    }
    done += static_cast<std::size_t>(n);
  }
  // Sealed: the checked bytes cannot change before or after the load.
  if (fcntl(fd, F_ADD_SEALS, F_SEAL_SHRINK | F_SEAL_GROW | F_SEAL_WRITE | F_SEAL_SEAL) != 0) {
    error = name + ": sealing the memory file failed (" + std::strerror(errno) + ")";
    ::close(fd);
    return nullptr;
  }
  // The loader knows objects by path: the descriptor stays open as long as the library is
  // loaded, so no later load can reuse its number and be handed this library instead.
  const std::string path = "/proc/self/fd/" + std::to_string(fd);
  void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    error = name + ": " + dlError();
    ::close(fd);
    return nullptr;
  }
  {
    auto& table = pinnedTable();
    std::lock_guard lock(table.mutex);
    for (auto& p : table.all) {
      // The loader returns an existing handle for an object it already holds, so a match means
      // that the bytes just written were not what got loaded.
      if (p->handle_ == handle) {
        error = name + ": the system returned a module loaded before";
        ::close(fd);
        return nullptr;
      }
    }
  }
  auto lib = finishOpen(handle, name, game, error);
  if (!lib) {  // already closed by the refused library
    ::close(fd);
    return nullptr;
  }
  lib->digest_ = digest;
  // Ownership of the descriptor passes to the library only here; until then the failure paths
  // close it themselves.
  lib->fd_ = fd;
  return lib;
}

// There is no way back from pinning: the table holds a reference and the destructor skips dlclose.
// A library from open has no digest and enters only the list, so openBytes cannot find it for
// reuse.
void ModuleLibrary::pin(const std::shared_ptr<ModuleLibrary>& lib) {
  if (!lib || lib->pinned_) return;
  lib->pinned_ = true;
  auto& table = pinnedTable();
  std::lock_guard lock(table.mutex);
  table.all.push_back(lib);
  if (lib->digest_) table.byDigest.emplace(*lib->digest_, lib);
}

ModuleLibrary::~ModuleLibrary() {
  if (pinned_) return;
  if (handle_) dlclose(handle_);
  if (fd_ >= 0) ::close(fd_);
}

}  // namespace mv::hub
