#pragma once
// The module loader of the game page: loads a module address, checks a fetched module's bytes
// against the digest held for its game number, opens the library from those very bytes and
// creates the module's root. Progress, failure and completion arrive between frames.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "mv/contract/entry.hpp"
#include "mv/hub/http_client.hpp"
#include "mv/hub/module_host/module_address.hpp"
#include "mv/hub/module_host/module_digests.hpp"
#include "mv/hub/module_host/module_library.hpp"
#include "mv/stage/owner.hpp"
#include "mv/stage/registry.hpp"

namespace mv::stage {
class Stage;
}

namespace mv::hub {

struct ModuleSources {
  std::filesystem::path moduleDir;  // the shipped modules
  const DigestTable* digests = nullptr;
  HttpClient* http = nullptr;
  stage::Stage* stage = nullptr;
};

// A module whose root exists and has not been shown yet.
struct LoadedModule {
  std::shared_ptr<ModuleLibrary> library;
  stage::Registry::Scope scope = stage::Registry::kAppScope;
  std::unique_ptr<contract::ModuleRoot> root;
  int game = 0;
};

class ModuleLoader : public stage::Owner {
 public:
  explicit ModuleLoader(ModuleSources sources);
  ~ModuleLoader() override;

  std::function<void(const HttpProgress&)> onProgress;
  std::function<void(const std::string& error)> onError;
  // The handler takes the module (moves out of it); what it leaves is discarded.
  std::function<void(LoadedModule&)> onComplete;

  // Starts loading `address` (a running load is dropped first).
  void load(const std::string& address);
  void close();
  bool loading() const { return request_ != 0 || pending_; }
  int loadCount() const { return loads_; }
  const std::string& lastAddress() const { return address_; }

 private:
  void fail(const std::string& error);
  void finishLocal(const ModuleAddress& a);
  void finishFetched(const ModuleAddress& a, std::vector<std::uint8_t>& bytes);
  void start(const std::shared_ptr<ModuleLibrary>& library, int game);

  ModuleSources sources_;
  std::string address_;
  RequestId request_ = 0;
  bool pending_ = false;
  int loads_ = 0;
  std::uint64_t generation_ = 0;
};

}  // namespace mv::hub
