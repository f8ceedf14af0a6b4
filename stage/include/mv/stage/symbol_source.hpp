#pragma once
// Where the runtime finds symbols, pictures and sounds by name. A library (one per pack) implements
// it; the Stage asks every registered source, newest first.
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "mv/stage/image.hpp"
#include "mv/stage/symbol.hpp"

namespace mv::stage {

class SymbolSource {
 public:
  virtual ~SymbolSource() = default;
  // nullptr when this source has no such symbol. The definition must stay valid while the source
  // lives; clips keep their source alive.
  virtual const SymbolDef* symbol(std::string_view name) const = 0;
  // nullptr when unknown. May decode on first use; the runtime holds the pointer while it shows it.
  virtual ImagePtr picture(std::string_view name) const = 0;
  // Readies the named pictures together before they are asked for one by one; the caller holds
  // the result until then. A source that decodes nothing ahead returns nothing.
  virtual std::vector<ImagePtr> prefetch(const std::vector<std::string_view>& names) const {
    (void)names;
    return {};
  }
  // The WAV bytes of a sound, empty when unknown. Valid while the source lives.
  virtual std::span<const std::uint8_t> sound(std::string_view name) const = 0;
};

}  // namespace mv::stage
