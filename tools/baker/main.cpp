// Bakes one asset library into a pack: SVG -> a picture at twice the logical size, each language
// text -> one picture per language, clip JSON checked and copied, WAVs copied. Nothing is written
// unless the whole library is sound. Pictures go into the pack in the fast-decoding baked form
// (picture_form.hpp), with the pixels a PNG of the same drawing decodes to.
#include <cairo.h>
#include <librsvg/rsvg.h>
#include <nlohmann/json.hpp>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "mv/stage/library.hpp"
#include "mv/stage/pack.hpp"
#include "mv/stage/picture_form.hpp"

namespace fs = std::filesystem;
using nlohmann::json;
using mv::stage::AssetError;

namespace {

constexpr double kScale = 2.0;

struct Options {
  std::string library;
  fs::path source;
  fs::path output;
  fs::path folder;  // optional: the baked files, laid out as in the pack
  std::vector<fs::path> includes;  // further source folders baked into the same pack
};

struct Baked {
  std::vector<std::pair<std::string, std::vector<std::uint8_t>>> entries;
  json pictures = json::object();
  json sounds = json::object();
  json texts = json::array();
  json clips = json::array();
  std::vector<AssetError> faults;
  std::set<std::string> pictureNames;
  std::vector<std::string> warnings;
  std::vector<std::pair<std::size_t, cairo_surface_t*>> pending;  // entry index, surface to encode
};

std::optional<std::vector<std::uint8_t>> readFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  if (!in) return std::nullopt;
  std::vector<std::uint8_t> data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return std::nullopt;
  return data;
}

bool writeFile(const fs::path& p, const std::vector<std::uint8_t>& data) {
  std::error_code ec;
  fs::create_directories(p.parent_path(), ec);
  fs::path tmp = p;
  tmp += ".tmp";
  {
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
    if (!out) return false;
  }
  fs::rename(tmp, p, ec);
  return !ec;
}

// Subfolders only sort the files (art/items/...): names stay the file stems.
std::vector<fs::path> filesIn(const fs::path& dir, const std::string& ext) {
  std::vector<fs::path> v;
  std::error_code ec;
  if (!fs::is_directory(dir, ec)) return v;
  for (const auto& e : fs::recursive_directory_iterator(dir, ec))
    if (e.is_regular_file() && e.path().extension() == ext) v.push_back(e.path());
  std::sort(v.begin(), v.end());
  return v;
}

bool goodName(const std::string& s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
  });
}

// The pixels of a drawn surface as a PNG of it would decode: the art looks exactly as it did when
// pictures were stored as PNG.
mv::stage::Image pixelsOf(cairo_surface_t* surface) {
  cairo_surface_flush(surface);
  mv::stage::Image img;
  img.width = cairo_image_surface_get_width(surface);
  img.height = cairo_image_surface_get_height(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  img.pixels.reserve(static_cast<std::size_t>(img.width) * static_cast<std::size_t>(img.height));
  for (int y = 0; y < img.height; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
    for (int x = 0; x < img.width; ++x) img.pixels.push_back(mv::stage::pngRoundTrip(row[x]));
  }
  return img;
}

// Compressing is most of the baking time and touches no fonts, so it runs on several threads
// (drawing stays on one: cairo's FreeType faces are not safe to share between threads).
void flushPictures(Baked& b) {
  std::size_t workers = std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, 8);
  std::vector<std::thread> pool;
  for (std::size_t w = 0; w < std::min(workers, b.pending.size()); ++w)
    pool.emplace_back([&b, w, workers] {
      for (std::size_t i = w; i < b.pending.size(); i += workers) {
        auto [index, surface] = b.pending[i];
        b.entries[index].second = mv::stage::encodePictureForm(pixelsOf(surface));
      }
    });
  for (auto& t : pool) t.join();
  for (auto& [index, surface] : b.pending) {
    if (b.entries[index].second.empty())
      b.faults.push_back({b.entries[index].first, "", "cannot compress the picture"});
    cairo_surface_destroy(surface);
  }
  b.pending.clear();
}

// Adds a picture entry; the bytes are filled in by flushPictures, in batches.
void addPicture(Baked& b, std::string file, cairo_surface_t* surface) {
  b.entries.emplace_back(std::move(file), std::vector<std::uint8_t>());
  b.pending.emplace_back(b.entries.size() - 1, cairo_surface_reference(surface));
  if (b.pending.size() >= 16) flushPictures(b);
}

// ---- Pictures ----

void bakePicture(const fs::path& svg, Baked& b) {
  const std::string where = svg.string();
  const std::string name = svg.stem().string();
  if (!goodName(name)) {
    b.faults.push_back({where, "", "picture names use letters, digits, '-' and '_'"});
    return;
  }
  if (!b.pictureNames.insert(name).second) {
    b.faults.push_back({where, "", "another picture in this library has the name '" + name + "'"});
    return;
  }
  GError* err = nullptr;
  RsvgHandle* h = rsvg_handle_new_from_file(where.c_str(), &err);
  if (!h) {
    b.faults.push_back({where, "", std::string("bad SVG: ") + (err ? err->message : "unknown error")});
    if (err) g_error_free(err);
    return;
  }
  gboolean hasW = FALSE, hasH = FALSE, hasVb = FALSE;
  RsvgLength w{}, hgt{};
  RsvgRectangle vb{};
  rsvg_handle_get_intrinsic_dimensions(h, &hasW, &w, &hasH, &hgt, &hasVb, &vb);
  if (!hasVb || vb.width <= 0 || vb.height <= 0) {
    b.faults.push_back({where, "", "needs a viewBox: its size is the picture's logical size"});
    g_object_unref(h);
    return;
  }
  int pw = static_cast<int>(std::ceil(vb.width * kScale - 1e-9));
  int ph = static_cast<int>(std::ceil(vb.height * kScale - 1e-9));
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pw, ph);
  cairo_t* cr = cairo_create(surface);
  // The viewBox maps onto the whole surface; its x, y say where the registration point lies.
  RsvgRectangle viewport{0, 0, vb.width * kScale, vb.height * kScale};
  if (!rsvg_handle_render_document(h, cr, &viewport, &err)) {
    b.faults.push_back({where, "", std::string("cannot render: ") + (err ? err->message : "unknown error")});
    if (err) g_error_free(err);
  } else if (b.pictures.contains(name)) {
    b.faults.push_back({where, "", "a picture of this name is already in the pack"});
  } else {
    std::string file = "art/" + name + ".mvpx";
    addPicture(b, file, surface);
    b.pictures[name] = {{"file", file}, {"width", vb.width}, {"height", vb.height}, {"x", vb.x}, {"y", vb.y}};
  }
  cairo_destroy(cr);
  cairo_surface_destroy(surface);
  g_object_unref(h);
}

// ---- Language texts ----

struct TextStyle {
  double size = 24;
  std::uint32_t rgba = 0x2b1d14ff;
  bool bold = false;
  double width = 0;  // 0: as wide as the text
  int lines = 0;     // most lines the box holds; 0: any
  std::string align = "left";
  std::string family;  // "" = the language's default face
  bool breakWords = false;  // set by fitText when even the smallest size leaves a word too long
};

struct LanguageFace {
  const char* family;
  const char* pangoLanguage;
};

LanguageFace faceFor(std::string_view lang) {
  if (lang == "arabic") return {"Noto Sans Arabic", "ar"};
  if (lang == "japanese") return {"Noto Sans CJK JP", "ja"};
  if (lang == "korean") return {"Noto Sans CJK KR", "ko"};
  if (lang == "Chinesesimplified") return {"Noto Sans CJK SC", "zh-cn"};
  if (lang == "Chinesetraditional") return {"Noto Sans CJK TC", "zh-tw"};
  static const std::pair<std::string_view, const char*> codes[] = {
      {"english", "en"}, {"danish", "da"},  {"french", "fr"},  {"german", "de"},     {"greek", "el"},
      {"italian", "it"}, {"malay", "ms"},   {"polish", "pl"},  {"portuguese", "pt"}, {"russian", "ru"},
      {"spanish", "es"}, {"swedish", "sv"}, {"turkish", "tr"}, {"vietnamese", "vi"}, {"dutch", "nl"}};
  for (const auto& [n, code] : codes)
    if (n == lang) return {"DejaVu Sans", code};
  return {"DejaVu Sans", "en"};
}

// Reads the style keys present in `j` over `s`; returns a fault or "".
std::string readStyle(const json& j, TextStyle& s) {
  if (!j.is_object()) return "style must be an object";
  for (auto it = j.begin(); it != j.end(); ++it) {
    const std::string& k = it.key();
    const json& v = it.value();
    if (k == "size" && v.is_number() && v.get<double>() > 0) {
      s.size = v.get<double>();
    } else if (k == "width" && v.is_number() && v.get<double>() >= 0) {
      s.width = v.get<double>();
    } else if (k == "lines" && v.is_number_integer() && v.get<int>() >= 0) {
      s.lines = v.get<int>();
    } else if (k == "weight" && v.is_string() && (v == "normal" || v == "bold")) {
      s.bold = v == "bold";
    } else if (k == "align" && v.is_string() && (v == "left" || v == "center" || v == "right")) {
      s.align = v.get<std::string>();
    } else if (k == "font" && v.is_string()) {
      s.family = v.get<std::string>();
    } else if (k == "color" && v.is_string()) {
      std::string c = v.get<std::string>();
      if ((c.size() != 7 && c.size() != 9) || c[0] != '#' ||
          c.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos)
        return "color must be #rrggbb or #rrggbbaa";
      std::uint32_t x = static_cast<std::uint32_t>(std::stoul(c.substr(1), nullptr, 16));
      s.rgba = c.size() == 7 ? (x << 8) | 0xff : x;
    } else if (k != "comment") {
      return "bad style entry '" + k + "' (size, color, weight, width, lines, align, font)";
    }
  }
  return "";
}

// Lays out one language's text with pango on `cr` (already at logical units).
PangoLayout* layoutText(cairo_t* cr, std::string_view lang, const std::string& text, const TextStyle& st) {
  LanguageFace face = faceFor(lang);
  // A style's face applies to the languages DejaVu would set; Arabic and CJK keep their own.
  std::string family = st.family.empty() || face.family != std::string("DejaVu Sans") ? face.family : st.family;
  PangoLayout* layout = pango_cairo_create_layout(cr);
  PangoContext* ctx = pango_layout_get_context(layout);
  pango_context_set_language(ctx, pango_language_from_string(face.pangoLanguage));
  cairo_font_options_t* fo = cairo_font_options_create();
  cairo_font_options_set_antialias(fo, CAIRO_ANTIALIAS_GRAY);
  cairo_font_options_set_hint_style(fo, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(fo, CAIRO_HINT_METRICS_OFF);
  pango_cairo_context_set_font_options(ctx, fo);
  cairo_font_options_destroy(fo);
  pango_layout_context_changed(layout);
  PangoFontDescription* fd = pango_font_description_from_string(family.c_str());
  pango_font_description_set_absolute_size(fd, st.size * PANGO_SCALE);
  pango_font_description_set_weight(fd, st.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
  pango_layout_set_font_description(layout, fd);
  pango_font_description_free(fd);
  // Alignment follows the text's direction, so "left" starts Arabic at the right edge.
  pango_layout_set_auto_dir(layout, TRUE);
  if (st.width > 0) {
    pango_layout_set_width(layout, static_cast<int>(st.width * PANGO_SCALE));
    // Words break between words only; a word too long for the box makes the text smaller (fitText).
    pango_layout_set_wrap(layout, st.breakWords ? PANGO_WRAP_WORD_CHAR : PANGO_WRAP_WORD);
  }
  pango_layout_set_alignment(layout, st.align == "center"  ? PANGO_ALIGN_CENTER
                                     : st.align == "right" ? PANGO_ALIGN_RIGHT
                                                           : PANGO_ALIGN_LEFT);
  pango_layout_set_text(layout, text.c_str(), -1);
  return layout;
}

struct TextExtents {
  PangoRectangle logical{};
  int lines = 0;
};

// Logical extents in units (x offset, width, height) and the number of lines.
TextExtents measureText(std::string_view lang, const std::string& text, const TextStyle& st) {
  cairo_surface_t* scratch = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
  cairo_t* cr = cairo_create(scratch);
  PangoLayout* layout = layoutText(cr, lang, text, st);
  PangoRectangle ink{};
  TextExtents e;
  pango_layout_get_extents(layout, &ink, &e.logical);
  e.lines = pango_layout_get_line_count(layout);
  g_object_unref(layout);
  cairo_destroy(cr);
  cairo_surface_destroy(scratch);
  return e;
}

bool fits(const TextExtents& e, const TextStyle& st) {
  bool wide = st.width > 0 && static_cast<double>(e.logical.width) / PANGO_SCALE > st.width + 0.01;
  return !wide && (st.lines == 0 || e.lines <= st.lines);
}

// The style at which one language's text fits its box: the key's size where it fits, smaller in
// steps where a language needs more room (a long word, one line more than the box holds), down to
// half the size; past that its words break anywhere.
TextStyle fitText(std::string_view lang, const std::string& text, TextStyle st) {
  const double smallest = st.size * 0.5;
  while (!fits(measureText(lang, text, st), st)) {
    if (st.size * 0.95 < smallest) {
      st.breakWords = true;
      break;
    }
    st.size *= 0.95;
  }
  return st;
}

// Draws the text into a box `boxHeight` high, centred vertically, so every language of a key
// has the same size and a placement looks right whichever frame shows.
void bakeText(const std::string& key, std::string_view lang, const std::string& text, const TextStyle& st,
              const TextExtents& extents, double boxHeight, Baked& b) {
  const PangoRectangle& logical = extents.logical;
  double w = st.width > 0 ? st.width : static_cast<double>(logical.width) / PANGO_SCALE;
  double h = static_cast<double>(logical.height) / PANGO_SCALE;
  int pw = std::max(1, static_cast<int>(std::ceil(w * kScale)));
  int ph = std::max(1, static_cast<int>(std::ceil(boxHeight * kScale)));

  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pw, ph);
  cairo_t* cr = cairo_create(surface);
  cairo_scale(cr, kScale, kScale);
  PangoLayout* layout = layoutText(cr, lang, text, st);
  cairo_translate(cr, st.width > 0 ? 0.0 : -static_cast<double>(logical.x) / PANGO_SCALE, (boxHeight - h) / 2);
  cairo_set_source_rgba(cr, ((st.rgba >> 24) & 0xff) / 255.0, ((st.rgba >> 16) & 0xff) / 255.0,
                        ((st.rgba >> 8) & 0xff) / 255.0, (st.rgba & 0xff) / 255.0);
  pango_cairo_update_layout(cr, layout);
  pango_cairo_show_layout(cr, layout);
  g_object_unref(layout);
  cairo_destroy(cr);

  std::string file = "texts/" + key + "/" + std::string(lang) + ".mvpx";
  addPicture(b, file, surface);
  cairo_surface_destroy(surface);
  // How the text was fitted, for the checks of every language against its box.
  b.pictures[mv::stage::languageTextPictureName(key, lang)] = {
      {"file", file},
      {"width", pw / kScale},
      {"height", ph / kScale},
      {"fit", {{"size", st.size}, {"lines", extents.lines}, {"maxLines", st.lines},
               {"textWidth", static_cast<double>(logical.width) / PANGO_SCALE}, {"box", st.width}}}};
}

struct TextJob {
  std::string key;
  TextStyle style;
  std::vector<std::string> texts;  // in language order
};

// All twenty pictures of one key share the tallest language's box.
void bakeKey(const TextJob& job, Baked& b) {
  double boxHeight = 0;
  std::vector<TextStyle> styles;
  std::vector<TextExtents> extents;
  for (std::size_t i = 0; i < job.texts.size(); ++i) {
    styles.push_back(fitText(mv::stage::kLanguageNames[i], job.texts[i], job.style));
    extents.push_back(measureText(mv::stage::kLanguageNames[i], job.texts[i], styles.back()));
    boxHeight = std::max(boxHeight, static_cast<double>(extents.back().logical.height) / PANGO_SCALE);
  }
  for (std::size_t i = 0; i < job.texts.size(); ++i)
    bakeText(job.key, mv::stage::kLanguageNames[i], job.texts[i], styles[i], extents[i], boxHeight, b);
}

void bakeTexts(const fs::path& path, Baked& b) {
  const std::string where = path.string();
  auto raw = readFile(path);
  if (!raw) {
    b.faults.push_back({where, "", "cannot read"});
    return;
  }
  json doc = json::parse(raw->begin(), raw->end(), nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) {
    b.faults.push_back({where, "", "bad JSON: texts.json holds {key: {language: text}}"});
    return;
  }
  std::vector<TextJob> jobs;
  TextStyle base;
  if (doc.contains("style"))
    if (auto f = readStyle(doc["style"], base); !f.empty()) b.faults.push_back({where, "", "style: " + f});
  for (auto it = doc.begin(); it != doc.end(); ++it) {
    const std::string& key = it.key();
    if (key == "style" || key == "comment") continue;
    std::string at = "text '" + key + "'";
    if (!goodName(key)) {
      b.faults.push_back({where, "", at + ": keys use letters, digits, '-' and '_'"});
      continue;
    }
    const json& t = it.value();
    if (!t.is_object()) {
      b.faults.push_back({where, "", at + " must map language names to texts"});
      continue;
    }
    TextStyle st = base;
    bool ok = true;
    for (auto lt = t.begin(); lt != t.end(); ++lt) {
      if (lt.key() == "style") {
        if (auto f = readStyle(lt.value(), st); !f.empty()) {
          b.faults.push_back({where, "", at + ": style: " + f});
          ok = false;
        }
      } else if (std::find(mv::stage::kLanguageNames.begin(), mv::stage::kLanguageNames.end(), lt.key()) ==
                 mv::stage::kLanguageNames.end()) {
        b.faults.push_back({where, "", at + ": unknown language '" + lt.key() + "'"});
        ok = false;
      } else if (!lt.value().is_string()) {
        b.faults.push_back({where, "", at + ": the " + lt.key() + " text must be a string"});
        ok = false;
      }
    }
    if (!t.contains("english")) {
      b.faults.push_back({where, "", at + " needs an english text"});
      ok = false;
    }
    if (!ok) continue;
    TextJob job{key, st, {}};
    for (auto lang : mv::stage::kLanguageNames) {
      std::string l(lang);
      if (!t.contains(l)) b.warnings.push_back(where + ": " + at + ": no " + l + " text, english stands in");
      job.texts.push_back(t.contains(l) ? t[l].get<std::string>() : t["english"].get<std::string>());
    }
    jobs.push_back(std::move(job));
  }
  for (const auto& job : jobs) {
    bakeKey(job, b);
    b.texts.push_back(job.key);
  }
}

// ---- Sounds and clips ----

void bakeSound(const fs::path& wav, Baked& b) {
  const std::string where = wav.string();
  const std::string name = wav.stem().string();
  auto data = readFile(wav);
  if (!data) {
    b.faults.push_back({where, "", "cannot read"});
    return;
  }
  if (!goodName(name)) {
    b.faults.push_back({where, "", "sound names use letters, digits, '-' and '_'"});
    return;
  }
  if (data->size() < 44 || std::string(data->begin(), data->begin() + 4) != "RIFF" ||
      std::string(data->begin() + 8, data->begin() + 12) != "WAVE") {
    b.faults.push_back({where, "", "not a RIFF/WAVE file"});
    return;
  }
  std::string file = "sounds/" + name + ".wav";
  b.entries.emplace_back(file, std::move(*data));
  b.sounds[name] = file;
}

void bakeClips(const std::vector<fs::path>& sources, Baked& b) {
  mv::stage::SymbolSet set;
  for (const auto& key : b.texts)
    mv::stage::addLanguageText(key.get<std::string>(), (sources.front() / "texts.json").string(), set);
  for (const auto& source : sources) {
    for (const auto& file : filesIn(source / "clips", ".json")) {
      auto raw = readFile(file);
      if (!raw) {
        b.faults.push_back({file.string(), "", "cannot read"});
        continue;
      }
      std::string entry = "clips/" + file.filename().string();
      if (std::find(b.clips.begin(), b.clips.end(), entry) != b.clips.end()) {
        b.faults.push_back({file.string(), "", "a clip file of this name is already in the pack"});
        continue;
      }
      mv::stage::parseClipFile(std::string_view(reinterpret_cast<const char*>(raw->data()), raw->size()),
                               file.string(), set, b.faults);
      b.entries.emplace_back(entry, std::move(*raw));
      b.clips.push_back(entry);
    }
  }
  mv::stage::checkReferences(set, [&](std::string_view n) { return b.pictures.contains(n); }, b.faults);
}

int usage() {
  std::cerr << "usage: mirevault-baker --library NAME --source DIR --output FILE.pack [--folder DIR] [--include DIR]...\n"
               "Bakes DIR/art/*.svg, DIR/texts.json, DIR/clips/*.json and DIR/sounds/*.wav into one pack.\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (i + 1 >= argc) return usage();
    if (a == "--library") o.library = argv[++i];
    else if (a == "--source") o.source = argv[++i];
    else if (a == "--output") o.output = argv[++i];
    else if (a == "--folder") o.folder = argv[++i];
    else if (a == "--include") o.includes.push_back(argv[++i]);
    else return usage();
  }
  if (o.library.empty() || o.source.empty() || o.output.empty()) return usage();
  if (!fs::is_directory(o.source)) {
    std::cerr << o.source.string() << ": not a folder\n";
    return 1;
  }

  Baked b;
  // A game's pack also carries the libraries it builds on (--include): a pack must hold every
  // symbol and picture its clips place.
  std::vector<fs::path> sources{o.source};
  sources.insert(sources.end(), o.includes.begin(), o.includes.end());
  for (const auto& source : sources) {
    for (const auto& svg : filesIn(source / "art", ".svg")) bakePicture(svg, b);
    if (fs::exists(source / "texts.json")) bakeTexts(source / "texts.json", b);
    for (const auto& wav : filesIn(source / "sounds", ".wav")) bakeSound(wav, b);
  }
  flushPictures(b);
  bakeClips(sources, b);

  for (const auto& w : b.warnings) std::cerr << "warning: " << w << "\n";
  if (!b.faults.empty()) {
    for (const auto& f : b.faults) std::cerr << "error: " << f.message() << "\n";
    std::cerr << o.library << ": " << b.faults.size() << " fault(s), no pack written\n";
    return 1;
  }

  json manifest = {{"format", 1},         {"library", o.library}, {"clips", b.clips},
                   {"pictures", b.pictures}, {"texts", b.texts},    {"sounds", b.sounds}};
  std::string m = manifest.dump(1);
  b.entries.emplace(b.entries.begin(), std::string(mv::stage::kManifestEntry),
                    std::vector<std::uint8_t>(m.begin(), m.end()));
  std::vector<std::uint8_t> bytes = mv::stage::writePack(b.entries);

  // The loader must accept what the baker writes; check before anything lands on disk.
  auto pack = mv::stage::Pack::parse(bytes, o.output.string());
  if (!pack) {
    std::cerr << "error: " << pack.error().message() << "\n";
    return 1;
  }
  auto lib = mv::stage::Library::fromPack(std::move(*pack));
  if (!lib) {
    std::cerr << "error: " << lib.error().message() << "\n";
    return 1;
  }

  if (!o.folder.empty())
    for (const auto& [name, data] : b.entries)
      if (!writeFile(o.folder / name, data)) {
        std::cerr << (o.folder / name).string() << ": cannot write\n";
        return 1;
      }
  if (!writeFile(o.output, bytes)) {
    std::cerr << o.output.string() << ": cannot write\n";
    return 1;
  }
  return 0;
}
