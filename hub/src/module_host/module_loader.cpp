/*
 * Turns a module address into a running module and reports through onComplete or onError. A bare
 * file name is opened from the module folder; an https address is fetched and its bytes are
 * checked against the held digest. Both ways meet in start, which pins the library, opens a stage
 * scope and creates the module's root. Each load first calls close, which drops the request before
 * it.
 */
#include "mv/hub/module_host/module_loader.hpp"

#include <utility>

#include "mv/stage/stage.hpp"
#include "mv/stage/trace.hpp"

namespace mv::hub {

ModuleLoader::ModuleLoader(ModuleSources sources) : sources_(std::move(sources)) {}

ModuleLoader::~ModuleLoader() { close(); }

void ModuleLoader::close() {
  if (request_ && sources_.http) sources_.http->cancel(request_);
  request_ = 0;
  pending_ = false;
  // Timers already queued are not cancelled here; they compare the generation they captured with
  // this one and do nothing when it has moved on.
  ++generation_;
}

void ModuleLoader::load(const std::string& address) {
  close();
  address_ = address;
  ++loads_;
  const std::uint64_t gen = generation_;
  auto parsed = parseModuleAddress(address);
  pending_ = true;
  // Every outcome, a bad address included, is delivered between frames.
  auto later = [this, gen](std::function<void()> fn) {
    sources_.stage->setTimeout(*this, 0, [this, gen, fn = std::move(fn)] {
      if (gen != generation_) return;
      pending_ = false;
      fn();
    });
  };
  if (!parsed) {
    later([this, address] { fail(address + ": not a module address"); });
    return;
  }
  if (!parsed->remote) {
    later([this, a = *parsed] { finishLocal(a); });
    return;
  }
  if (!sources_.http) {
    later([this, address] { fail(address + ": no network client"); });
    return;
  }
  // pending_ covers only outcomes waiting on the timer; a running fetch is tracked by request_
  // instead.
  pending_ = false;
  HttpHandlers handlers;
  handlers.onProgress = [this, gen](const HttpProgress& p) {
    if (gen == generation_ && onProgress) onProgress(p);
  };
  handlers.onDone = [this, gen, a = *parsed](HttpResult& r) {
    if (gen != generation_) return;
    request_ = 0;
    if (!r.ok) return fail(r.error);
    finishFetched(a, r.body);
  };
  request_ = sources_.http->get(address, std::move(handlers));
}

void ModuleLoader::fail(const std::string& error) {
  stage::trace("module loader: " + error);
  if (onError) onError(error);
}

void ModuleLoader::finishLocal(const ModuleAddress& a) {
  std::string error;
  auto lib = ModuleLibrary::open(sources_.moduleDir / a.fileName, a.game, error);
  if (!lib) return fail(error);
  start(lib, a.game);
}

void ModuleLoader::finishFetched(const ModuleAddress& a, std::vector<std::uint8_t>& bytes) {
  const Sha256* expected = sources_.digests ? sources_.digests->find(a.game) : nullptr;
  if (!expected) return fail(a.fileName + ": no digest is held for game " + std::to_string(a.game));
  const Sha256 actual = sha256(bytes);
  // The comparison must come before openBytes, because dlopen can already run the library's static
  // initializers.
  if (actual != *expected) return fail(a.fileName + ": failed the integrity check (digest " + toHex(actual) + ")");
  std::string error;
  auto lib = ModuleLibrary::openBytes(bytes, actual, a.fileName, a.game, error);
  if (!lib) return fail(error);
  start(lib, a.game);
}

void ModuleLoader::start(const std::shared_ptr<ModuleLibrary>& library, int game) {
  // From here on module code reaches the shared runtime.
  ModuleLibrary::pin(library);
  stage::Stage& stage = *sources_.stage;
  const auto scope = stage.openScope();
  contract::ModuleContext context{&stage, scope};
  std::unique_ptr<contract::ModuleRoot> root(library->entry().create(&context));
  if (!root || !root->gameMc()) {
    // The root goes before its scope is closed, in the same order as at the end of this method.
    root.reset();
    stage.closeScope(scope);
    return fail(library->name() + ": the module could not create its root");
  }
  LoadedModule m{library, scope, std::move(root), game};
  if (onComplete) onComplete(m);
  // A handler keeps the module by moving root out of m. If root is still set, because there is no
  // handler or it left the module alone, the module is torn down here.
  if (m.root) {
    m.root.reset();
    stage.closeScope(m.scope);
  }
}

}  // namespace mv::hub
