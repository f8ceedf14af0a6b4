#pragma once
// Symbols, pictures and sounds built in code, a captured trace and a fake text rasterizer.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "mv/stage/hit_area.hpp"
#include "mv/stage/picture.hpp"
#include "mv/stage/stage.hpp"
#include "mv/stage/symbol_source.hpp"
#include "mv/stage/trace.hpp"

namespace mv::stage::testing {

class TestSource : public SymbolSource {
 public:
  const SymbolDef* symbol(std::string_view name) const override {
    auto it = symbols.find(name);
    return it == symbols.end() ? nullptr : &it->second;
  }
  ImagePtr picture(std::string_view name) const override {
    auto it = pictures.find(name);
    return it == pictures.end() ? nullptr : it->second;
  }
  std::span<const std::uint8_t> sound(std::string_view name) const override {
    auto it = sounds.find(name);
    return it == sounds.end() ? std::span<const std::uint8_t>{} : std::span<const std::uint8_t>(it->second);
  }

  // A symbol with `frames` frames and one layer per call of place().
  SymbolDef& add(const std::string& name, int frames = 1) {
    SymbolDef& d = symbols[name];
    d.name = name;
    d.frames = frames;
    return d;
  }

  std::map<std::string, SymbolDef, std::less<>> symbols;
  std::map<std::string, ImagePtr, std::less<>> pictures;
  std::map<std::string, std::vector<std::uint8_t>, std::less<>> sounds;
};

// Places `ref` (a symbol, or a picture/hit shape by kind) on a new top layer for [first, last].
inline PlacementDef& place(SymbolDef& d, const std::string& name, const std::string& ref, int first, int last,
                           PlacementKind kind = PlacementKind::Symbol) {
  LayerDef& layer = d.layers.emplace_back();
  layer.name = "layer" + std::to_string(d.layers.size());
  PlacementDef& p = layer.placements.emplace_back();
  p.name = name;
  p.kind = kind;
  p.ref = ref;
  p.firstFrame = first;
  p.lastFrame = last;
  Keyframe k;
  k.frame = first;
  p.keys.push_back(k);
  return p;
}

inline PlacementDef& placeHit(SymbolDef& d, const std::string& name, Rect r, int first = 1, int last = 1) {
  PlacementDef& p = place(d, name, "", first, last, PlacementKind::HitShape);
  p.hit.kind = HitShapeDef::Kind::Rect;
  p.hit.rect = r;
  return p;
}

// Collects trace lines while alive.
class TraceCapture {
 public:
  TraceCapture() {
    old_ = setTraceSink([this](std::string_view m) { lines.emplace_back(m); });
  }
  ~TraceCapture() { setTraceSink(std::move(old_)); }
  bool contains(std::string_view part) const {
    for (auto& l : lines)
      if (l.find(part) != std::string::npos) return true;
    return false;
  }
  std::vector<std::string> lines;

 private:
  TraceSink old_;
};

// Renders a solid box per text and measures 10 units per code point.
class FakeRasterizer : public TextRasterizer {
 public:
  ImagePtr render(const TextStyle& style, const std::string& utf8, double scale) override {
    ++renders;
    lastText = utf8;
    return makeSolidImage(style.width, style.height, 0xff000000, scale);
  }
  double measure(const TextStyle&, const std::string& utf8) override {
    int n = 0;
    for (unsigned char c : utf8)
      if ((c & 0xc0) != 0x80) ++n;
    return 10.0 * n;
  }
  int renders = 0;
  std::string lastText;
};

// A stage with a TestSource registered.
struct StageFixture : ::testing::Test {
  StageFixture() : lib(std::make_shared<TestSource>()) { stage.addSource(lib); }

  Clip& show(const std::string& symbol) {
    auto c = stage.createSymbol(symbol);
    EXPECT_NE(c, nullptr) << symbol;
    return *stage.root().addChild(std::move(c));
  }
  // Advances exactly n frame ticks.
  void frames(int n) {
    for (int i = 0; i < n; ++i) {
      std::int64_t k = stage.now() * 30 / 1000;
      while (Stage::tickTime(k) <= stage.now()) ++k;
      stage.advance(Stage::tickTime(k) - stage.now());
    }
  }

  std::shared_ptr<TestSource> lib;
  Stage stage;
};

}  // namespace mv::stage::testing
