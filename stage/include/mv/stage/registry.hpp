#pragma once
// Symbol sources and class bindings. The hub and each module register into their own scope;
// closing a module's scope removes its sources and classes. Lookups go newest first.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "mv/stage/image.hpp"
#include "mv/stage/symbol_source.hpp"

namespace mv::stage {

class Clip;

using ClipFactory = std::function<std::unique_ptr<Clip>()>;

class Registry {
 public:
  using Scope = std::uint32_t;  // 0 = the application's own scope
  static constexpr Scope kAppScope = 0;

  Scope openScope() { return ++lastScope_; }
  void closeScope(Scope scope);

  void addSource(std::shared_ptr<const SymbolSource> source, Scope scope = kAppScope);
  // Binds a class name (a symbol's className, or else its name; any UTF-8) to a factory.
  void registerClass(std::string name, ClipFactory factory, Scope scope = kAppScope);
  void unregisterClass(std::string_view name, Scope scope = kAppScope);

  struct Found {
    const SymbolDef* def = nullptr;
    std::shared_ptr<const SymbolSource> source;
  };
  Found findSymbol(std::string_view name) const;
  // `preferred` is asked first (the source of the clip that places the picture).
  ImagePtr findPicture(std::string_view name, const SymbolSource* preferred = nullptr) const;
  std::span<const std::uint8_t> findSound(std::string_view name) const;
  const ClipFactory* findClass(std::string_view name) const;

  // A new clip of the symbol on its frame 1 with its frame-1 children, bound class constructed;
  // no frame script has run yet. nullptr (with a trace) for an unknown symbol.
  std::unique_ptr<Clip> instantiate(std::string_view name, int depth = 0);
  std::unique_ptr<Clip> instantiate(const Found& found, int depth = 0);

 private:
  struct SourceEntry {
    Scope scope;
    std::shared_ptr<const SymbolSource> source;
  };
  struct ClassEntry {
    Scope scope;
    ClipFactory factory;
  };
  std::vector<SourceEntry> sources_;
  std::map<std::string, std::vector<ClassEntry>, std::less<>> classes_;
  Scope lastScope_ = 0;
};

}  // namespace mv::stage
