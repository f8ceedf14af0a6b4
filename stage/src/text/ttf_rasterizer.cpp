// Dynamic text with SDL2_ttf: DejaVu faces, a Noto fallback for glyphs they lack (CJK), greedy
// word wrapping inside the field's box, and alignment. Output is premultiplied ARGB32.
#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>
#include <utility>
#include <vector>

#include "mv/stage/text_raster.hpp"
#include "mv/stage/trace.hpp"

namespace mv::stage {
namespace {

constexpr const char* kFontDir = "/usr/share/fonts/truetype/dejavu/";
// Tried in order for a glyph the chosen face does not have.
constexpr const char* kFallbacks[] = {
    "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
    "/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf",
};
constexpr double kGutter = 2;  // logical units between the box and the text

std::string facePath(const TextStyle& style) {
  std::string base = "DejaVuSans";
  if (style.font == "serif") base = "DejaVuSerif";
  else if (style.font == "mono") base = "DejaVuSansMono";
  return std::string(kFontDir) + base + (style.bold ? "-Bold" : "") + ".ttf";
}

// Decodes one UTF-8 sequence at `i`, advancing it; a malformed byte reads as U+FFFD.
std::uint32_t nextCodepoint(const std::string& s, std::size_t& i) {
  auto c = static_cast<unsigned char>(s[i++]);
  if (c < 0x80) return c;
  // Counts the continuation bytes to expect; a stray continuation byte (0x80 to 0xbf) gets -1. The
  // count also sets the payload mask: lead E2 gives 2, and 0x3f >> 2 keeps its low four bits.
  int extra = c >= 0xf0 ? 3 : c >= 0xe0 ? 2 : c >= 0xc0 ? 1 : -1;
  if (extra < 0) return 0xfffd;
  std::uint32_t cp = c & (0x3f >> extra);
  for (int k = 0; k < extra; ++k) {
    // The byte that breaks the sequence is not consumed, so the next call starts on it. The lead
    // has already advanced i, which guarantees progress for loops over the text.
    if (i >= s.size() || (static_cast<unsigned char>(s[i]) & 0xc0) != 0x80) return 0xfffd;
    cp = (cp << 6) | (static_cast<unsigned char>(s[i++]) & 0x3f);
  }
  return cp;
}

// Both public methods take the mutex and then work through the private helpers, which use the font
// cache and its faces without locking. A new public method has to lock before calling them.
class TtfRasterizer : public TextRasterizer {
 public:
  TtfRasterizer() {
    // If this fails, font returns null for every path, so render yields blank pictures and measure
    // yields 0 instead of an error.
    ok_ = TTF_Init() == 0;
    if (!ok_) trace(std::string("text: SDL_ttf failed to start: ") + TTF_GetError());
  }
  ~TtfRasterizer() override {
    // Faces must be closed while SDL_ttf is still running, hence before TTF_Quit. Entries are null
    // for faces that could not be opened.
    for (auto& [key, font] : fonts_)
      if (font) TTF_CloseFont(font);
    if (ok_) TTF_Quit();
  }

  ImagePtr render(const TextStyle& style, const std::string& utf8, double scale) override {
    std::lock_guard lock(mutex_);
    auto out = std::make_shared<Image>();
    out->scale = scale;
    // Rounding up keeps a fractional box whole, and the floor of 1 gives an empty box a real
    // picture: width 10.2 at scale 2 makes 21 pixels.
    out->width = std::max(1, static_cast<int>(std::ceil(style.width * scale)));
    out->height = std::max(1, static_cast<int>(std::ceil(style.height * scale)));
    out->pixels.assign(static_cast<std::size_t>(out->width) * static_cast<std::size_t>(out->height), 0);
    const int px = pixelSize(style.size * scale);
    Faces faces = facesFor(style, px);
    // With nothing to draw, the caller still gets a fully transparent picture of the right size,
    // not null.
    if (!faces.primary || utf8.empty() || (style.color >> 24) == 0) return out;

    const int gutter = static_cast<int>(std::lround(kGutter * scale));
    // A single-line field gets a limit no real line reaches, which turns off wrapping; explicit
    // newlines still start new lines.
    const int maxWidth = style.multiline ? out->width - 2 * gutter : 1 << 30;
    std::vector<std::string> lines = layout(faces, utf8, maxWidth);
    const int lineSkip = TTF_FontLineSkip(faces.primary);
    int y = gutter;
    for (const std::string& line : lines) {
      // Only lines that start below the picture are skipped. One that straddles the bottom edge is
      // drawn and clipped in blend.
      if (y >= out->height) break;
      const int w = lineWidth(faces, line);
      int x = gutter;
      // A line wider than the picture makes x negative here or in the right-aligned case; blend
      // then clips its left part.
      if (style.align == TextAlign::Center) x = (out->width - w) / 2;
      else if (style.align == TextAlign::Right) x = out->width - gutter - w;
      drawLine(faces, line, style.color, x, y, *out);
      y += lineSkip;
    }
    return out;
  }

  // Measures the whole string as one line, with no wrapping and no gutter, and divides by the
  // scale to return logical units: 90 pixels at scale 2 is 45.
  double measure(const TextStyle& style, const std::string& utf8) override {
    std::lock_guard lock(mutex_);
    constexpr double scale = 2;  // the scale pictures are baked at
    Faces faces = facesFor(style, pixelSize(style.size * scale));
    if (!faces.primary) return 0;
    return lineWidth(faces, utf8) / scale;
  }

 private:
  struct Faces {
    TTF_Font* primary = nullptr;
    std::vector<TTF_Font*> fallbacks;
  };
  struct Run {
    TTF_Font* font;
    std::string text;
  };

  static int pixelSize(double size) { return std::clamp(static_cast<int>(std::lround(size)), 1, 1000); }

  TTF_Font* font(const std::string& path, int px) {
    auto key = std::make_pair(path, px);
    auto it = fonts_.find(key);
    if (it != fonts_.end()) return it->second;
    TTF_Font* f = ok_ ? TTF_OpenFont(path.c_str(), px) : nullptr;
    if (!f && ok_) trace("text: cannot open font " + path + ": " + TTF_GetError());
    fonts_[key] = f;  // a missing face is remembered, not retried
    return f;
  }

  Faces facesFor(const TextStyle& style, int px) {
    Faces faces;
    faces.primary = font(facePath(style), px);
    // A missing bold, serif or mono face falls back to plain DejaVuSans at the same size. Plain
    // sans is not retried, since that is the path that just failed.
    if (!faces.primary && (style.bold || style.font != "sans"))
      faces.primary = font(std::string(kFontDir) + "DejaVuSans.ttf", px);
    for (const char* path : kFallbacks)
      if (TTF_Font* f = font(path, px)) faces.fallbacks.push_back(f);
    return faces;
  }

  // Splits a line into runs of one face each, choosing a fallback for glyphs the face lacks.
  static std::vector<Run> runs(const Faces& faces, const std::string& text) {
    std::vector<Run> out;
    std::size_t i = 0;
    while (i < text.size()) {
      std::size_t start = i;
      std::uint32_t cp = nextCodepoint(text, i);
      TTF_Font* f = faces.primary;
      // Spaces and control characters stay on the primary face without a lookup. A glyph that no
      // fallback has also stays there, so the text is still measured and drawn in some face.
      if (cp > 0x20 && !TTF_GlyphIsProvided32(faces.primary, cp)) {
        for (TTF_Font* fb : faces.fallbacks)
          if (TTF_GlyphIsProvided32(fb, cp)) {
            f = fb;
            break;
          }
      }
      // A new run starts only when the face changes: "ab" followed by two CJK characters gives two
      // runs, not four, so each face shapes its text in one piece.
      if (out.empty() || out.back().font != f) out.push_back({f, {}});
      out.back().text.append(text, start, i - start);
    }
    return out;
  }

  static int lineWidth(const Faces& faces, const std::string& text) {
    int total = 0;
    for (const Run& r : runs(faces, text)) {
      int w = 0, h = 0;
      // A run that cannot be measured adds no width, just as drawLine skips a run that cannot be
      // rendered.
      if (TTF_SizeUTF8(r.font, r.text.c_str(), &w, &h) == 0) total += w;
    }
    return total;
  }

  // Greedy wrapping at spaces; a word wider than the box breaks between characters (CJK text).
  static std::vector<std::string> layout(const Faces& faces, const std::string& text, int maxWidth) {
    std::vector<std::string> lines;
    std::size_t pos = 0;
    while (true) {
      std::size_t nl = text.find('\n', pos);
      std::string para = text.substr(pos, nl == std::string::npos ? std::string::npos : nl - pos);
      // Text with CRLF line ends would otherwise keep a '\r' on each line and measure or draw it.
      if (!para.empty() && para.back() == '\r') para.pop_back();
      wrapParagraph(faces, para, maxWidth, lines);
      if (nl == std::string::npos) break;
      pos = nl + 1;
    }
    return lines;
  }

  static void wrapParagraph(const Faces& faces, const std::string& para, int maxWidth,
                            std::vector<std::string>& lines) {
    // The common case: a paragraph that fits is kept as it is, spaces included. An empty one has
    // width 0, so a blank line normally keeps its place in the output.
    if (lineWidth(faces, para) <= maxWidth) {
      lines.push_back(para);
      return;
    }
    std::string line;
    std::size_t pos = 0;
    // The test includes the end position so that a trailing space yields one last empty word; "ab
    // " then keeps its space if that fits.
    while (pos <= para.size()) {
      std::size_t sp = para.find(' ', pos);
      std::string word = para.substr(pos, sp == std::string::npos ? std::string::npos : sp - pos);
      std::string candidate = line.empty() ? word : line + " " + word;
      if (lineWidth(faces, candidate) <= maxWidth) {
        line = std::move(candidate);
      } else {
        // The space at the break goes to neither line. The word is then laid out from the start of
        // a fresh line, whether or not it is too long.
        if (!line.empty()) lines.push_back(std::move(line));
        line.clear();
        // Break an over-long word between characters.
        std::size_t i = 0;
        while (i < word.size()) {
          std::size_t start = i;
          nextCodepoint(word, i);
          std::string next = line + word.substr(start, i - start);
          // A line always takes at least one character, even if that alone is too wide; without
          // the empty check, blank lines would be emitted. With a limit of 10 and characters 6
          // wide, "abc" becomes three lines.
          if (!line.empty() && lineWidth(faces, next) > maxWidth) {
            lines.push_back(std::move(line));
            line = word.substr(start, i - start);
          } else {
            line = std::move(next);
          }
        }
      }
      // What is left in line is not flushed after each word, so the tail of a broken word can
      // still be joined by the next one.
      if (sp == std::string::npos) break;
      pos = sp + 1;
    }
    if (!line.empty()) lines.push_back(std::move(line));
  }

  static void drawLine(const Faces& faces, const std::string& line, std::uint32_t argb, int x, int y,
                       Image& out) {
    // Rendered opaque on purpose: the style's own alpha is applied once, in blend. Passing it here
    // too would fade the text twice.
    const SDL_Color color{static_cast<Uint8>(argb >> 16), static_cast<Uint8>(argb >> 8),
                          static_cast<Uint8>(argb), 255};
    const std::uint32_t colorAlpha = argb >> 24;
    for (const Run& r : runs(faces, line)) {
      SDL_Surface* rendered = TTF_RenderUTF8_Blended(r.font, r.text.c_str(), color);
      if (!rendered) continue;
      // blend reads pixels as 32-bit ARGB words, so other formats are converted first. The
      // conversion makes a second surface, and both are freed below.
      SDL_Surface* s = rendered->format->format == SDL_PIXELFORMAT_ARGB8888
                           ? rendered
                           : SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
      if (s) {
        // Runs of other faces share the primary face's baseline.
        blend(*s, colorAlpha, x, y + TTF_FontAscent(faces.primary) - TTF_FontAscent(r.font), out);
        // The pen moves by the width of the surface actually drawn, so the next run starts where
        // this one ends.
        x += s->w;
      }
      if (s && s != rendered) SDL_FreeSurface(s);
      SDL_FreeSurface(rendered);
    }
  }

  // Straight-alpha ARGB8888 from SDL_ttf, drawn over `out` as premultiplied pixels.
  static void blend(SDL_Surface& s, std::uint32_t colorAlpha, int x0, int y0, Image& out) {
    // Some surfaces expose their pixels only while locked. The row loop has no early return, so
    // the unlock below is always reached.
    if (SDL_MUSTLOCK(&s)) SDL_LockSurface(&s);
    for (int sy = 0; sy < s.h; ++sy) {
      const int y = y0 + sy;
      if (y < 0 || y >= out.height) continue;
      const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(s.pixels) +
                                                               static_cast<std::ptrdiff_t>(sy) * s.pitch);
      std::uint32_t* dst = out.pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(out.width);
      for (int sx = 0; sx < s.w; ++sx) {
        const int x = x0 + sx;
        if (x < 0 || x >= out.width) continue;
        const std::uint32_t p = row[sx];
        // Glyph coverage times style alpha; adding 127 before the division rounds to nearest.
        // Coverage 128 with alpha 128 gives 64.
        const std::uint32_t a = ((p >> 24) * colorAlpha + 127) / 255;
        if (a == 0) continue;
        const std::uint32_t r = (((p >> 16) & 0xff) * a + 127) / 255;
        const std::uint32_t g = (((p >> 8) & 0xff) * a + 127) / 255;
        const std::uint32_t b = ((p & 0xff) * a + 127) / 255;
        const std::uint32_t d = dst[x];
        const std::uint32_t inv = 255 - a;
        auto ch = [&](int shift, std::uint32_t src) {
          // Source-over on premultiplied values: the old pixel keeps the share the new one leaves
          // open. White at a = 128 over opaque black gives 128 + 0 per color channel and 128 + 127
          // = 255 for alpha.
          return std::min<std::uint32_t>(255, src + (((d >> shift) & 0xff) * inv + 127) / 255) << shift;
        };
        dst[x] = ch(24, a) | ch(16, r) | ch(8, g) | ch(0, b);
      }
    }
    if (SDL_MUSTLOCK(&s)) SDL_UnlockSurface(&s);
  }

  bool ok_ = false;
  std::mutex mutex_;
  // Keyed by path and pixel size, since an open face has one size. Entries stay until the
  // destructor, so pointers held in Faces remain valid.
  std::map<std::pair<std::string, int>, TTF_Font*> fonts_;
};

}  // namespace

std::shared_ptr<TextRasterizer> defaultTextRasterizer() {
  // Built on the first call and shared by all callers, so they also share one font cache and one
  // lock.
  static std::shared_ptr<TextRasterizer> instance = std::make_shared<TtfRasterizer>();
  return instance;
}

}  // namespace mv::stage
