#pragma once
// Static, dynamic and input text. The field keeps the logic (text, focus, caret, cap in code
// points); the stage's TextRasterizer draws it, and the picture is cached until text or style
// change. Only input fields take pointer input by default (a click focuses them).
#include <cstdint>
#include <string>
#include <string_view>

#include "mv/stage/display_object.hpp"
#include "mv/stage/image.hpp"
#include "mv/stage/text_raster.hpp"

namespace mv::stage {

class TextField : public InteractiveObject {
 public:
  TextField();
  explicit TextField(const TextDef& def);
  ~TextField() override;

  const std::string& text() const { return text_; }
  // Invalid UTF-8 is replaced (U+FFFD); input fields also apply the cap.
  void setText(std::string_view utf8);
  const TextStyle& style() const { return style_; }
  void setStyle(const TextStyle& style);
  void setColor(std::uint32_t argb);
  void setSize(double width, double height);

  bool isInput() const { return input_; }
  void setInput(bool v);
  bool password() const { return password_; }
  void setPassword(bool v);
  int maxChars() const { return maxChars_; }  // 0 = no cap; counted in code points
  void setMaxChars(int n);

  // Caret position in code points, 0..length.
  int caret() const { return caret_; }
  void setCaret(int index);
  bool hasFocus() const;
  int length() const;  // code points

  // Editing as the keyboard does it (input fields only); true when the text changed.
  bool insertText(std::string_view utf8);
  bool backspace();
  bool deleteForward();

  // The shown string (masked for passwords).
  std::string displayText() const;
  // The rendered picture, cached; nullptr without a rasterizer or with an empty box.
  ImagePtr image(TextRasterizer* rasterizer, double scale) const;
  // Caret x offset in local units.
  double caretOffset(TextRasterizer* rasterizer) const;

  Rect contentBounds() const override { return {0, 0, style_.width, style_.height}; }
  bool hitsContent(Point local) const override { return contentBounds().contains(local); }
  bool pointerHittable() const override { return mouseEnabled(); }

 private:
  void changed();

  TextStyle style_;
  std::string text_;
  bool input_ = false;
  bool password_ = false;
  int maxChars_ = 0;
  int caret_ = 0;
  mutable ImagePtr cache_;
  mutable const TextRasterizer* cacheRasterizer_ = nullptr;
  mutable double cacheScale_ = 0;
};

}  // namespace mv::stage
