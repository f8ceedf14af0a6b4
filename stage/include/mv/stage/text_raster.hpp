#pragma once
// Turns a text field's content into a picture. The runtime owns the field's logic (focus, caret,
// typing); a rasterizer only lays out and draws. The SDL2_ttf implementation lives in src/text.
#include <memory>
#include <string>

#include "mv/stage/image.hpp"
#include "mv/stage/symbol.hpp"

namespace mv::stage {

struct TextStyle {
  std::string font = "sans";
  double size = 16;  // logical units
  std::uint32_t color = 0xff000000;
  TextAlign align = TextAlign::Left;
  bool bold = false;
  bool multiline = false;
  double width = 100, height = 20;  // the field's box, logical units
};

class TextRasterizer {
 public:
  virtual ~TextRasterizer() = default;
  // A picture of the field's box at `scale` pixels per unit with the text laid out in it.
  virtual ImagePtr render(const TextStyle& style, const std::string& utf8, double scale) = 0;
  // Advance width of `utf8` on one line, in logical units (caret placement).
  virtual double measure(const TextStyle& style, const std::string& utf8) = 0;
};

// The process-wide default (SDL2_ttf with the system's DejaVu and Noto faces).
std::shared_ptr<TextRasterizer> defaultTextRasterizer();

}  // namespace mv::stage
