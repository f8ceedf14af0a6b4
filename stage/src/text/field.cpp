/*
 * Holds the text, caret and style of a text field, edits them by character index, and has a
 * rasterizer turn them into a cached picture. Edits that alter the look go through changed, which
 * drops the picture and marks the object. Indices count characters, while the string is UTF-8, so
 * utf8::offset converts them before the string is touched.
 */
#include "mv/stage/text_field.hpp"

#include <algorithm>

#include "field_utf8.hpp"
#include "mv/stage/stage.hpp"

namespace mv::stage {

TextField::TextField() : InteractiveObject(Kind::TextField) { setMouseEnabled(false); }

TextField::TextField(const TextDef& def) : TextField() {
  style_.font = def.font;
  style_.size = def.size;
  style_.color = def.color;
  style_.align = def.align;
  style_.bold = def.bold;
  style_.multiline = def.multiline;
  style_.width = def.width;
  style_.height = def.height;
  input_ = def.input;
  password_ = def.password;
  maxChars_ = std::max(0, def.maxChars);
  setMouseEnabled(input_);
  // Comes last because setText applies the limit according to input_ and maxChars_.
  setText(def.text);
}

TextField::~TextField() = default;

void TextField::changed() {
  cache_.reset();
  markChanged();
}

void TextField::setText(std::string_view in) {
  std::string s = utf8::sanitize(in, true);
  // The limit binds input fields only; other fields take text of any length.
  if (input_ && maxChars_ > 0 && utf8::length(s) > maxChars_) s.resize(utf8::offset(s, maxChars_));
  if (s == text_) return;
  text_ = std::move(s);
  caret_ = std::min(caret_, length());
  changed();
}

void TextField::setStyle(const TextStyle& style) {
  style_ = style;
  invalidateBounds();
  changed();
}

void TextField::setColor(std::uint32_t argb) {
  if (style_.color == argb) return;
  style_.color = argb;
  changed();
}

void TextField::setSize(double width, double height) {
  style_.width = width;
  style_.height = height;
  invalidateBounds();
  changed();
}

void TextField::setInput(bool v) {
  input_ = v;
  setMouseEnabled(v);
}

void TextField::setPassword(bool v) {
  if (password_ == v) return;
  password_ = v;
  changed();
}

// Text already longer than the new limit stays until the next setText that changes it; insertText
// then finds no room.
void TextField::setMaxChars(int n) { maxChars_ = std::max(0, n); }

int TextField::length() const { return utf8::length(text_); }

void TextField::setCaret(int index) {
  index = std::clamp(index, 0, length());
  if (caret_ == index) return;
  caret_ = index;
  // The picture is kept, since it is rendered without the caret.
  markChanged();
}

bool TextField::hasFocus() const { return stage() && stage()->focus() == this; }

bool TextField::insertText(std::string_view in) {
  if (!input_) return false;
  std::string s = utf8::sanitize(in, style_.multiline);
  int n = utf8::length(s);
  if (maxChars_ > 0) {
    // With a limit of 10 and 8 characters present, a paste of 5 is cut to its first 2.
    int room = std::max(0, maxChars_ - length());
    if (n > room) {
      s.resize(utf8::offset(s, room));
      n = room;
    }
  }
  if (n == 0) return false;
  text_.insert(utf8::offset(text_, caret_), s);
  caret_ += n;
  changed();
  return true;
}

bool TextField::backspace() {
  if (!input_ || caret_ == 0) return false;
  std::size_t from = utf8::offset(text_, caret_ - 1), to = utf8::offset(text_, caret_);
  text_.erase(from, to - from);
  --caret_;
  changed();
  return true;
}

bool TextField::deleteForward() {
  if (!input_ || caret_ >= length()) return false;
  std::size_t from = utf8::offset(text_, caret_), to = utf8::offset(text_, caret_ + 1);
  text_.erase(from, to - from);
  changed();
  return true;
}

std::string TextField::displayText() const {
  if (!password_) return text_;
  std::string masked;
  // One bullet per character keeps caret indices valid in the masked text, though byte offsets
  // differ: caret 2 in abc is byte 6 here.
  for (int i = 0, n = length(); i < n; ++i) masked += "\xE2\x80\xA2";  // bullet
  return masked;
}

ImagePtr TextField::image(TextRasterizer* rasterizer, double scale) const {
  if (!rasterizer || style_.width <= 0 || style_.height <= 0) return nullptr;
  if (cache_ && cacheRasterizer_ == rasterizer && cacheScale_ == scale) return cache_;
  std::string shown = displayText();
  // Empty text stores null, which the test above treats as no cache, at no rendering cost.
  cache_ = shown.empty() ? nullptr : rasterizer->render(style_, shown, scale);
  cacheRasterizer_ = rasterizer;
  cacheScale_ = scale;
  return cache_;
}

double TextField::caretOffset(TextRasterizer* rasterizer) const {
  if (!rasterizer) return 0;
  std::string shown = displayText();
  std::string_view view = shown;
  double before = rasterizer->measure(style_, std::string(view.substr(0, utf8::offset(view, caret_))));
  if (style_.align == TextAlign::Left) return before;
  double all = rasterizer->measure(style_, shown);
  // In a field 200 wide with text 80 wide and 30 before the caret, centred text gives 60 + 30 = 90
  // and right-aligned text 120 + 30 = 150.
  double start = style_.align == TextAlign::Center ? (style_.width - all) / 2 : style_.width - all;
  return start + before;
}

}  // namespace mv::stage
