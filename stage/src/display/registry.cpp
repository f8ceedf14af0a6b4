/*
 * Resolves names to symbols, pictures, sounds and clip factories, and builds clips from them.
 * Sources and factories carry a scope, so closing it drops what was added under it. Later
 * additions shadow earlier ones, except that a picture lookup may ask a preferred source first. To
 * build a clip, the symbol is found, a factory is chosen by its class name and then by its own
 * name, and the result is bound before its constructed hook runs.
 */
#include "mv/stage/registry.hpp"

#include <algorithm>

#include "mv/stage/clip.hpp"
#include "mv/stage/trace.hpp"

namespace mv::stage {

namespace {
constexpr int kMaxSymbolDepth = 64;
}

void Registry::closeScope(Scope scope) {
  std::erase_if(sources_, [scope](auto& s) { return s.scope == scope; });
  for (auto it = classes_.begin(); it != classes_.end();) {
    std::erase_if(it->second, [scope](auto& c) { return c.scope == scope; });
    // erase already returns the next iterator, so the loop header must not advance it as well.
    it = it->second.empty() ? classes_.erase(it) : std::next(it);
  }
}

void Registry::addSource(std::shared_ptr<const SymbolSource> source, Scope scope) {
  if (source) sources_.push_back({scope, std::move(source)});
}

void Registry::registerClass(std::string name, ClipFactory factory, Scope scope) {
  if (!factory) return;
  auto& entries = classes_[std::move(name)];
  // Keeps one factory per name and scope. Registering again also moves the entry to the back,
  // where findClass looks: scopes 1, 2, then 1 again leave 2, 1.
  std::erase_if(entries, [scope](auto& c) { return c.scope == scope; });
  entries.push_back({scope, std::move(factory)});
}

void Registry::unregisterClass(std::string_view name, Scope scope) {
  auto it = classes_.find(name);
  if (it == classes_.end()) return;
  std::erase_if(it->second, [scope](auto& c) { return c.scope == scope; });
  if (it->second.empty()) classes_.erase(it);
}

Registry::Found Registry::findSymbol(std::string_view name) const {
  for (auto it = sources_.rbegin(); it != sources_.rend(); ++it)
    if (const SymbolDef* def = it->source->symbol(name)) return {def, it->source};
  return {};
}

ImagePtr Registry::findPicture(std::string_view name, const SymbolSource* preferred) const {
  if (preferred)
    if (ImagePtr img = preferred->picture(name)) return img;
  for (auto it = sources_.rbegin(); it != sources_.rend(); ++it)
    if (it->source.get() != preferred)
      if (ImagePtr img = it->source->picture(name)) return img;
  return nullptr;
}

std::span<const std::uint8_t> Registry::findSound(std::string_view name) const {
  for (auto it = sources_.rbegin(); it != sources_.rend(); ++it) {
    auto wav = it->source->sound(name);
    // An empty span counts as not found, so the search goes on to older sources.
    if (!wav.empty()) return wav;
  }
  return {};
}

const ClipFactory* Registry::findClass(std::string_view name) const {
  auto it = classes_.find(name);
  if (it == classes_.end() || it->second.empty()) return nullptr;
  // Points into the entry vector, so a later change to the registered classes can invalidate it.
  return &it->second.back().factory;
}

std::unique_ptr<Clip> Registry::instantiate(std::string_view name, int depth) {
  Found found = findSymbol(name);
  if (!found.def) {
    trace("unknown symbol '" + std::string(name) + "'");
    return nullptr;
  }
  return instantiate(found, depth);
}

std::unique_ptr<Clip> Registry::instantiate(const Found& found, int depth) {
  if (!found.def) return nullptr;
  // Depth 64 is still built and 65 is refused, which ends a symbol that contains itself.
  if (depth > kMaxSymbolDepth) {
    trace("symbol '" + found.def->name + "' nested too deep (does it contain itself?)");
    return nullptr;
  }
  const ClipFactory* factory = nullptr;
  if (!found.def->className.empty()) factory = findClass(found.def->className);
  if (!factory) factory = findClass(found.def->name);
  std::unique_ptr<Clip> clip;
  if (factory) {
    ClipFactory make = *factory;  // a constructor may register more classes
    clip = make();
    if (!clip) trace("class of symbol '" + found.def->name + "' made no clip; using a plain clip");
  }
  if (!clip) clip = std::make_unique<Clip>();
  clip->bind(*found.def, found.source, *this, depth);
  clip->onConstructed();
  return clip;
}

}  // namespace mv::stage
