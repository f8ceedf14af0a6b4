// The hand-written clip format (assets/README.md): every value has a default, later keyframes
// inherit what they do not set, and every fault names its file and symbol.
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <set>

#include "mv/stage/library.hpp"

namespace mv::stage {

using nlohmann::json;

// Turns clip JSON into symbol definitions and gathers them, with their faults, in a set that
// several clip files can share. parseClipFile reads one file and hands each symbol object to
// readSymbol, which reads the placements raw, settles the frame count, and only then fixes spans
// and keyframes. A fault is thrown from any depth and caught per symbol, so one bad symbol does
// not hide the rest of its file. addLanguageText adds symbols built in code instead of read from
// JSON. checkReferences needs the full set, so it belongs after both: a symbol added later would
// be reported as unknown.
std::string languageTextSymbolName(std::string_view key) { return "text." + std::string(key); }

// For key "title" and language "en" this gives "text.title.en", beside the symbol name
// "text.title". addLanguageText stores the result as a picture reference, so the picture lookup
// has to know the picture by exactly this name.
std::string languageTextPictureName(std::string_view key, std::string_view language) {
  return "text." + std::string(key) + "." + std::string(language);
}

namespace {

// Upper bound for each frame number read from a file. It keeps values well inside int, and limits
// how long a timeline a single mistyped number can create.
constexpr int kMaxFrames = 100000;

// Thrown inside this file only; parseClipFile turns it into an AssetError.
struct Fault {
  // Says what is wrong inside the symbol; parseClipFile adds the file and the symbol name when it
  // catches the fault.
  std::string what;
};

// Being noreturn, it lets the readers below use plain guards: the code after a failed check can
// rely on the condition holding.
[[noreturn]] void fail(std::string what) { throw Fault{std::move(what)}; }

std::string lineColumn(std::string_view text, std::size_t byte) {
  std::size_t line = 1, col = 1;
  for (std::size_t i = 0; i < byte && i < text.size(); ++i) {
    if (text[i] == '\n') {
      ++line;
      col = 1;
    } else {
      ++col;
    }
  }
  return "line " + std::to_string(line) + ", column " + std::to_string(col);
}

// Makes a misspelt key a fault instead of a silently used default. A "comment" key passes wherever
// this is called. The value must already be known to be an object, because only object iterators
// have a key.
void allowKeys(const json& obj, std::initializer_list<std::string_view> keys, const std::string& what) {
  for (auto it = obj.begin(); it != obj.end(); ++it) {
    if (it.key() == "comment") continue;
    if (std::find(keys.begin(), keys.end(), it.key()) == keys.end())
      fail(what + ": unknown key '" + it.key() + "'");
  }
}

// Returns the same reference it was given, not a copy, so the result lives only as long as the
// parsed document.
const json& object(const json& j, const std::string& what) {
  if (!j.is_object()) fail(what + " must be an object");
  return j;
}

std::string str(const json& j, const std::string& what) {
  if (!j.is_string()) fail(what + " must be a string");
  return j.get<std::string>();
}

double num(const json& j, const std::string& what) {
  if (!j.is_number()) fail(what + " must be a number");
  double v = j.get<double>();
  if (!std::isfinite(v)) fail(what + " must be finite");
  return v;
}

bool boolean(const json& j, const std::string& what) {
  if (!j.is_boolean()) fail(what + " must be true or false");
  return j.get<bool>();
}

// Takes only JSON integers: 3 passes, 3.0 and "3" do not. The range is checked on the 64-bit
// value, before narrowing to int, so a huge number cannot wrap into a valid frame.
int frameNumber(const json& j, const std::string& what) {
  if (!j.is_number_integer()) fail(what + " must be a whole frame number");
  auto v = j.get<std::int64_t>();
  if (v < 1 || v > kMaxFrames) fail(what + " " + std::to_string(v) + " is outside 1.." + std::to_string(kMaxFrames));
  return static_cast<int>(v);
}

// JSON object keys are strings, so the frames of labels and cues arrive as text and are parsed
// here.
int frameFromKey(const std::string& key, const std::string& what) {
  std::size_t used = 0;
  long v = 0;
  try {
    v = std::stol(key, &used);
  } catch (...) {
    // Zero characters used makes the size check below reject a non-empty key that stol could not
    // parse or fit. An empty key would match that zero, hence its own test.
    used = 0;
  }
  // Requires the number to reach the end of the key, so "12a" is refused instead of being read as
  // 12.
  if (used != key.size() || key.empty()) fail(what + ": '" + key + "' is not a frame number");
  if (v < 1 || v > kMaxFrames) fail(what + ": frame " + key + " is outside 1.." + std::to_string(kMaxFrames));
  return static_cast<int>(v);
}

// "#rrggbb" or "#rrggbbaa" -> 0xAARRGGBB
std::uint32_t color(const json& j, const std::string& what) {
  std::string s = str(j, what);
  auto hex = [&](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  };
  if (s.size() != 7 && s.size() != 9) fail(what + " must be #rrggbb or #rrggbbaa");
  if (s[0] != '#') fail(what + " must be #rrggbb or #rrggbbaa");
  std::uint32_t v = 0;
  for (std::size_t i = 1; i < s.size(); ++i) {
    int h = hex(s[i]);
    if (h < 0) fail(what + ": '" + s + "' is not a colour");
    // Each digit shifts the earlier ones up by four bits. Eight digits fill the 32 bits exactly,
    // which the length check above guarantees is the most that can arrive.
    v = (v << 4) | static_cast<std::uint32_t>(h);
  }
  // Six digits carry no alpha, so the colour is made opaque: "#112233" becomes 0xff112233.
  if (s.size() == 7) return 0xff000000u | v;
  // Eight digits arrive with alpha in the lowest byte, and this rotates it to the top: "#11223380"
  // is read as 0x11223380 and becomes 0x80112233.
  return (v >> 8) | (v << 24);
}

// Applies the keyframe values present in `j` on top of `k`.
void readKeyValues(const json& j, Keyframe& k, const std::string& what) {
  if (j.contains("x")) k.x = num(j["x"], what + ": x");
  if (j.contains("y")) k.y = num(j["y"], what + ": y");
  if (j.contains("scale")) {
    // The conflict is judged within one JSON object only. A later key may still use scale after an
    // earlier one used scaleX, and it then replaces both inherited factors.
    if (j.contains("scaleX") || j.contains("scaleY")) fail(what + ": give either scale or scaleX/scaleY");
    k.scaleX = k.scaleY = num(j["scale"], what + ": scale");
  }
  if (j.contains("scaleX")) k.scaleX = num(j["scaleX"], what + ": scaleX");
  if (j.contains("scaleY")) k.scaleY = num(j["scaleY"], what + ": scaleY");
  if (j.contains("rotation")) k.rotation = num(j["rotation"], what + ": rotation");
  if (j.contains("alpha")) {
    k.alpha = num(j["alpha"], what + ": alpha");
    // Checked only when alpha is given; otherwise k keeps its default or a value that passed this
    // test on an earlier key.
    if (k.alpha < 0 || k.alpha > 1) fail(what + ": alpha must lie within 0..1");
  }
  if (j.contains("tween")) k.tween = boolean(j["tween"], what + ": tween");
}

TextDef readText(const json& j, const std::string& what) {
  TextDef t;
  // Shorthand: a bare string is the initial text, and all the styling stays at the TextDef
  // defaults.
  if (j.is_string()) {
    t.text = j.get<std::string>();
    return t;
  }
  object(j, what);
  allowKeys(j, {"text", "font", "size", "color", "align", "bold", "input", "multiline", "password",
                "maxChars", "width", "height"},
            what);
  if (j.contains("text")) t.text = str(j["text"], what + ": text");
  if (j.contains("font")) {
    t.font = str(j["font"], what + ": font");
    if (t.font != "sans" && t.font != "serif" && t.font != "mono")
      fail(what + ": font must be sans, serif or mono");
  }
  if (j.contains("size")) t.size = num(j["size"], what + ": size");
  // Tested outside the contains check, which is harmless because the default size of 16 passes;
  // the same holds for width and height below.
  if (t.size <= 0) fail(what + ": size must be positive");
  if (j.contains("color")) t.color = color(j["color"], what + ": color");
  if (j.contains("align")) {
    std::string a = str(j["align"], what + ": align");
    if (a == "left") t.align = TextAlign::Left;
    else if (a == "center") t.align = TextAlign::Center;
    else if (a == "right") t.align = TextAlign::Right;
    else fail(what + ": align must be left, center or right");
  }
  if (j.contains("bold")) t.bold = boolean(j["bold"], what + ": bold");
  if (j.contains("input")) t.input = boolean(j["input"], what + ": input");
  if (j.contains("multiline")) t.multiline = boolean(j["multiline"], what + ": multiline");
  if (j.contains("password")) t.password = boolean(j["password"], what + ": password");
  if (j.contains("maxChars")) {
    // The accepted range is 0 to 1000000, tested in 64 bits so that the cast to int below cannot
    // overflow. Zero means no cap.
    if (!j["maxChars"].is_number_integer() || j["maxChars"].get<std::int64_t>() < 0 ||
        j["maxChars"].get<std::int64_t>() > 1000000)
      fail(what + ": maxChars must be a whole number from 0");
    t.maxChars = static_cast<int>(j["maxChars"].get<std::int64_t>());
  }
  if (j.contains("width")) t.width = num(j["width"], what + ": width");
  if (j.contains("height")) t.height = num(j["height"], what + ": height");
  if (t.width <= 0 || t.height <= 0) fail(what + ": width and height must be positive");
  return t;
}

Rect rectOf(const json& j, const std::string& what) {
  if (!j.is_array() || j.size() != 4) fail(what + " must be [x, y, width, height]");
  Rect r{num(j[0], what), num(j[1], what), num(j[2], what), num(j[3], what)};
  if (r.width <= 0 || r.height <= 0) fail(what + ": width and height must be positive");
  return r;
}

HitShapeDef readHit(const json& j, const std::string& what) {
  object(j, what);
  allowKeys(j, {"rect", "ellipse", "polygon"}, what);
  // A "comment" is allowed here too, so it is left out of the count. Since allowKeys has limited
  // the other keys to the three shapes, one remaining key means exactly one shape, and the last
  // branch below can take polygon for granted.
  if (j.size() - (j.contains("comment") ? 1 : 0) != 1) fail(what + " needs exactly one of rect, ellipse, polygon");
  HitShapeDef h;
  if (j.contains("rect")) {
    h.kind = HitShapeDef::Kind::Rect;
    h.rect = rectOf(j["rect"], what + ": rect");
  } else if (j.contains("ellipse")) {
    h.kind = HitShapeDef::Kind::Ellipse;
    h.rect = rectOf(j["ellipse"], what + ": ellipse");
  } else {
    h.kind = HitShapeDef::Kind::Polygon;
    const json& pts = j["polygon"];
    if (!pts.is_array() || pts.size() < 3) fail(what + ": polygon needs at least three [x, y] points");
    double minX = 0, minY = 0, maxX = 0, maxY = 0;
    for (std::size_t i = 0; i < pts.size(); ++i) {
      const json& p = pts[i];
      if (!p.is_array() || p.size() != 2) fail(what + ": polygon point " + std::to_string(i + 1) + " must be [x, y]");
      Point q{num(p[0], what + ": polygon"), num(p[1], what + ": polygon")};
      // The first point seeds all four bounds. Starting from zero would stretch the box to the
      // origin whenever the polygon lies away from it.
      if (i == 0 || q.x < minX) minX = q.x;
      if (i == 0 || q.y < minY) minY = q.y;
      if (i == 0 || q.x > maxX) maxX = q.x;
      if (i == 0 || q.y > maxY) maxY = q.y;
      h.points.push_back(q);
    }
    // The bounding box is filled in for polygons as well. Points (4,2), (10,2), (4,9) give x 4, y
    // 2, width 6, height 7.
    h.rect = {minX, minY, maxX - minX, maxY - minY};
  }
  return h;
}

// A placement as written; its span is resolved once the symbol's frame count is known.
struct RawPlacement {
  PlacementDef def;
  // False when "frames" was not written. The span in def is then just the default 1..1 until
  // readSymbol widens it to the whole symbol.
  bool hasSpan = false;
  json keys;  // the "keys" array, read after the span
  json first;  // the placement object, for the inline first key
  // Prefix for fault messages, with the instance name when there is one. It is stored because the
  // keys are read later, when the position in the layer is no longer at hand.
  std::string what;
};

// Reads all that does not depend on the symbol's frame count. Spans are checked only for their own
// order here, and key contents are left to resolveKeys.
RawPlacement readPlacement(const json& j, const std::string& what) {
  object(j, what);
  allowKeys(j, {"name", "symbol", "picture", "text", "hit", "frames", "x", "y", "scale", "scaleX", "scaleY",
                "rotation", "alpha", "tween", "keys", "visible", "mouseEnabled", "buttonMode"},
            what);
  RawPlacement r;
  PlacementDef& p = r.def;
  if (j.contains("name")) p.name = str(j["name"], what + ": name");
  r.what = p.name.empty() ? what : what + " '" + p.name + "'";
  // Counts the content keys that are present, so that both none and several are refused; with
  // several, the later branch has overwritten kind, but the fault is raised before that can be
  // used.
  int kinds = 0;
  if (j.contains("symbol")) {
    ++kinds;
    p.kind = PlacementKind::Symbol;
    p.ref = str(j["symbol"], r.what + ": symbol");
  }
  if (j.contains("picture")) {
    ++kinds;
    p.kind = PlacementKind::Picture;
    p.ref = str(j["picture"], r.what + ": picture");
  }
  if (j.contains("text")) {
    ++kinds;
    p.kind = PlacementKind::Text;
    p.text = readText(j["text"], r.what + ": text");
  }
  if (j.contains("hit")) {
    ++kinds;
    p.kind = PlacementKind::HitShape;
    p.hit = readHit(j["hit"], r.what + ": hit");
  }
  if (kinds != 1) fail(r.what + " needs exactly one of symbol, picture, text, hit");
  if ((p.kind == PlacementKind::Symbol || p.kind == PlacementKind::Picture) && p.ref.empty())
    fail(r.what + ": empty reference");
  if (j.contains("frames")) {
    r.hasSpan = true;
    const json& f = j["frames"];
    if (f.is_array()) {
      if (f.size() != 2) fail(r.what + ": frames must be N or [first, last]");
      p.firstFrame = frameNumber(f[0], r.what + ": first frame");
      p.lastFrame = frameNumber(f[1], r.what + ": last frame");
    } else {
      // A single number N means the one frame N, not a length of N frames.
      p.firstFrame = p.lastFrame = frameNumber(f, r.what + ": frames");
    }
    if (p.lastFrame < p.firstFrame)
      fail(r.what + ": span " + std::to_string(p.firstFrame) + ".." + std::to_string(p.lastFrame) + " ends before it starts");
  }
  if (j.contains("visible")) p.visible = boolean(j["visible"], r.what + ": visible");
  if (j.contains("mouseEnabled")) p.mouseEnabled = boolean(j["mouseEnabled"], r.what + ": mouseEnabled");
  if (j.contains("buttonMode")) p.buttonMode = boolean(j["buttonMode"], r.what + ": buttonMode");
  if (j.contains("keys")) {
    // A written null fails the array test below, so after this function a null r.keys can only
    // mean that no keys were given.
    r.keys = j["keys"];
    if (!r.keys.is_array()) fail(r.what + ": keys must be an array");
  }
  // Keeps a copy of the object because its inline x, y, scale and the like are turned into the
  // first key only after the span is known.
  r.first = j;
  return r;
}

// Builds the keyframes once the span is final: the inline values make the key at the first frame,
// and each listed key starts from the one before it.
void resolveKeys(RawPlacement& r) {
  PlacementDef& p = r.def;
  Keyframe k;
  k.frame = p.firstFrame;
  readKeyValues(r.first, k, r.what);
  p.keys.push_back(k);
  if (r.keys.is_null()) return;
  for (std::size_t i = 0; i < r.keys.size(); ++i) {
    const json& kj = r.keys[i];
    std::string kw = r.what + ": key " + std::to_string(i + 1);
    object(kj, kw);
    allowKeys(kj, {"frame", "x", "y", "scale", "scaleX", "scaleY", "rotation", "alpha", "tween"}, kw);
    if (!kj.contains("frame")) fail(kw + " needs a frame");
    // Copying the previous key is what makes unset values carry over. That includes tween, so a
    // hold set on one key lasts until a later key turns tweening on again.
    Keyframe next = p.keys.back();
    next.frame = frameNumber(kj["frame"], kw + ": frame");
    if (next.frame < p.firstFrame || next.frame > p.lastFrame)
      fail(kw + ": frame " + std::to_string(next.frame) + " lies outside the span " +
           std::to_string(p.firstFrame) + ".." + std::to_string(p.lastFrame));
    if (next.frame == p.keys.back().frame) {
      // A listed key on the span's first frame changes the inline key in place, because a second
      // key there would break the rising order. Once a later key exists, a repeated frame is a
      // fault.
      if (p.keys.size() == 1) {  // refines the first key
        readKeyValues(kj, p.keys.back(), kw);
        continue;
      }
      fail(kw + ": frame " + std::to_string(next.frame) + " repeats an earlier key");
    }
    if (next.frame < p.keys.back().frame)
      fail(kw + ": frame " + std::to_string(next.frame) + " comes before the key at frame " +
           std::to_string(p.keys.back().frame));
    readKeyValues(kj, next, kw);
    p.keys.push_back(next);
  }
}

SymbolDef readSymbol(const json& j, const std::string& what) {
  object(j, what);
  allowKeys(j, {"name", "frames", "labels", "cues", "stops", "class", "layers", "placements"}, what);
  SymbolDef s;
  if (!j.contains("name")) fail(what + " needs a name");
  s.name = str(j["name"], what + ": name");
  if (s.name.empty()) fail(what + ": empty name");
  // addLanguageText assigns its symbols by name and would overwrite a hand-written one, so the
  // prefix is refused here.
  if (s.name.rfind("text.", 0) == 0) fail("names starting with 'text.' are kept for language texts");
  bool framesGiven = j.contains("frames");
  if (framesGiven) s.frames = frameNumber(j["frames"], "frames");
  if (j.contains("class")) s.className = str(j["class"], "class");
  // Highest frame mentioned by labels, cues, stops, spans or keys; it becomes the length when
  // "frames" is absent. A label on 10 and a key on 24 give 24 frames.
  int lastUsed = 1;
  if (j.contains("labels")) {
    const json& l = object(j["labels"], "labels");
    std::set<std::string> seen;
    for (auto it = l.begin(); it != l.end(); ++it) {
      int f = frameFromKey(it.key(), "labels");
      std::string label = str(it.value(), "label of frame " + it.key());
      if (label.empty()) fail("label of frame " + it.key() + " is empty");
      // A label must lead to one frame only. Cues, read below, have no such check and may repeat.
      if (!seen.insert(label).second) fail("label '" + label + "' is on two frames");
      s.labels[f] = label;
      lastUsed = std::max(lastUsed, f);
    }
  }
  if (j.contains("cues")) {
    const json& c = object(j["cues"], "cues");
    for (auto it = c.begin(); it != c.end(); ++it) {
      int f = frameFromKey(it.key(), "cues");
      std::string cue = str(it.value(), "cue of frame " + it.key());
      if (cue.empty()) fail("cue of frame " + it.key() + " is empty");
      s.cues[f] = cue;
      lastUsed = std::max(lastUsed, f);
    }
  }
  if (j.contains("stops")) {
    const json& st = j["stops"];
    if (!st.is_array()) fail("stops must be an array of frame numbers");
    for (const json& f : st) {
      int n = frameNumber(f, "stop");
      s.stops.push_back(n);
      lastUsed = std::max(lastUsed, n);
    }
    std::sort(s.stops.begin(), s.stops.end());
    // unique drops only neighbouring duplicates, so the sort has to come first. A stop listed
    // twice is accepted and kept once.
    s.stops.erase(std::unique(s.stops.begin(), s.stops.end()), s.stops.end());
  }
  if (j.contains("layers") && j.contains("placements")) fail("give either layers or placements, not both");

  std::vector<std::pair<std::string, std::vector<RawPlacement>>> layers;
  if (j.contains("layers")) {
    const json& ls = j["layers"];
    if (!ls.is_array()) fail("layers must be an array");
    for (std::size_t i = 0; i < ls.size(); ++i) {
      const json& lj = ls[i];
      std::string lw = "layer " + std::to_string(i + 1);
      // A layer may be a bare array of placements or an object with a name and "placements"; items
      // points at the array in either form.
      const json* items = &lj;
      std::string lname;
      if (lj.is_object()) {
        allowKeys(lj, {"name", "placements"}, lw);
        if (lj.contains("name")) lname = str(lj["name"], lw + ": name");
        if (!lj.contains("placements")) fail(lw + " needs placements");
        items = &lj["placements"];
        if (!lname.empty()) lw = "layer '" + lname + "'";
      }
      if (!items->is_array()) fail(lw + ": placements must be an array");
      std::vector<RawPlacement> ps;
      for (std::size_t k = 0; k < items->size(); ++k)
        ps.push_back(readPlacement((*items)[k], lw + ", placement " + std::to_string(k + 1)));
      layers.emplace_back(lname, std::move(ps));
    }
  } else if (j.contains("placements")) {
    const json& ps = j["placements"];
    if (!ps.is_array()) fail("placements must be an array");
    for (std::size_t k = 0; k < ps.size(); ++k) {
      std::vector<RawPlacement> one;
      one.push_back(readPlacement(ps[k], "placement " + std::to_string(k + 1)));
      // Placements listed directly on the symbol each get a layer of their own, so they may share
      // frames, and the listing order becomes the stacking order from bottom to top.
      layers.emplace_back("", std::move(one));
    }
  }

  for (auto& [lname, ps] : layers)
    for (auto& r : ps) {
      if (r.hasSpan) lastUsed = std::max(lastUsed, r.def.lastFrame);
      if (!r.keys.is_null())
        for (const json& k : r.keys)
          if (k.is_object() && k.contains("frame") && k["frame"].is_number_integer())
            lastUsed = std::max(lastUsed, static_cast<int>(std::clamp<std::int64_t>(k["frame"].get<std::int64_t>(), 1, kMaxFrames)));
    }
  // With a derived length, the four checks below cannot fail, since each value they test has
  // already raised lastUsed. They matter when the file states "frames" itself.
  if (!framesGiven) s.frames = lastUsed;
  const std::string past = " past the symbol's " + std::to_string(s.frames) + " frames";
  for (const auto& [f, label] : s.labels)
    if (f > s.frames) fail("label '" + label + "' on frame " + std::to_string(f) + past);
  for (const auto& [f, cue] : s.cues)
    if (f > s.frames) fail("cue '" + cue + "' on frame " + std::to_string(f) + past);
  for (int f : s.stops)
    if (f > s.frames) fail("stop on frame " + std::to_string(f) + past);
  for (const auto& [lname, ps] : layers)
    for (const auto& r : ps)
      if (r.hasSpan && r.def.lastFrame > s.frames)
        fail(r.what + ": span " + std::to_string(r.def.firstFrame) + ".." + std::to_string(r.def.lastFrame) +
             " reaches" + past);

  for (auto& [lname, ps] : layers) {
    LayerDef layer;
    layer.name = lname;
    for (auto& r : ps) {
      // Without "frames" a placement fills the whole symbol, so it cannot share a layer with
      // another placement. This must come before resolveKeys, which places the first key and
      // checks the others by the span.
      if (!r.hasSpan) {
        r.def.firstFrame = 1;
        r.def.lastFrame = s.frames;
      }
      resolveKeys(r);
      layer.placements.push_back(std::move(r.def));
    }
    std::stable_sort(layer.placements.begin(), layer.placements.end(),
                     [](const PlacementDef& a, const PlacementDef& b) { return a.firstFrame < b.firstFrame; });
    for (std::size_t i = 1; i < layer.placements.size(); ++i) {
      const auto& a = layer.placements[i - 1];
      const auto& b = layer.placements[i];
      // After sorting by first frame, comparing neighbours is enough to prove that no two spans on
      // the layer overlap. Both ends are inclusive: 1..10 followed by 10..12 clashes, 1..10
      // followed by 11..12 does not.
      if (b.firstFrame <= a.lastFrame)
        fail((layer.name.empty() ? std::string("a layer") : "layer '" + layer.name + "'") + ": spans " +
             std::to_string(a.firstFrame) + ".." + std::to_string(a.lastFrame) + " and " +
             std::to_string(b.firstFrame) + ".." + std::to_string(b.lastFrame) + " overlap");
    }
    s.layers.push_back(std::move(layer));
  }
  return s;
}

}  // namespace

void parseClipFile(std::string_view text, const std::string& where, SymbolSet& set,
                   std::vector<AssetError>& faults) {
  json doc;
  try {
    doc = json::parse(text.begin(), text.end());
  } catch (const json::parse_error& e) {
    // The parser counts bytes from 1 while lineColumn wants a zero-based offset, hence the
    // subtraction; zero is kept from wrapping around.
    faults.push_back({where, "", "bad JSON at " + lineColumn(text, e.byte > 0 ? e.byte - 1 : 0)});
    return;
  }
  // Points into doc, so doc must stay alive and unchanged until the loop below ends.
  std::vector<const json*> items;
  if (doc.is_object() && doc.contains("symbols")) {
    for (auto it = doc.begin(); it != doc.end(); ++it)
      if (it.key() != "symbols" && it.key() != "comment") {
        faults.push_back({where, "", "unknown key '" + it.key() + "' beside symbols"});
        return;
      }
    if (!doc["symbols"].is_array()) {
      faults.push_back({where, "", "symbols must be an array"});
      return;
    }
    for (const json& s : doc["symbols"]) items.push_back(&s);
  } else if (doc.is_object()) {
    items.push_back(&doc);
  } else {
    faults.push_back({where, "", "a clip file holds a symbol object or {\"symbols\": [...]}"});
    return;
  }
  for (std::size_t i = 0; i < items.size(); ++i) {
    const json& sj = *items[i];
    // The name is taken before the symbol is read so that a fault can be filed under it. An object
    // without a usable name is called by its position, such as "#2".
    std::string name = sj.is_object() && sj.contains("name") && sj["name"].is_string()
                           ? sj["name"].get<std::string>()
                           : "#" + std::to_string(i + 1);
    try {
      SymbolDef s = readSymbol(sj, "symbol");
      // The first definition wins, also across files, because the set carries over between calls.
      // The later one is reported and dropped, and the name is not marked as failed since a good
      // symbol holds it.
      if (auto prev = set.origin.find(s.name); prev != set.origin.end()) {
        faults.push_back({where, s.name, "already defined in " + prev->second});
        continue;
      }
      set.origin[s.name] = where;
      // The key is copied first because the same call moves s into the map.
      std::string key = s.name;
      set.symbols.emplace(std::move(key), std::move(s));
    } catch (const Fault& f) {
      faults.push_back({where, name, f.what});
      // Remembered so that checkReferences does not also report each placement that refers to this
      // symbol.
      set.failed.insert(name);
    } catch (const json::exception& e) {
      faults.push_back({where, name, e.what()});
      set.failed.insert(name);
    }
  }
}

// Builds a symbol with one frame per language: the frame is labelled with the language, stops the
// playhead and shows that language's picture. Going to a language's label therefore switches the
// text. Whether the pictures exist is left to checkReferences.
void addLanguageText(std::string_view key, const std::string& where, SymbolSet& set) {
  SymbolDef s;
  s.name = languageTextSymbolName(key);
  s.frames = static_cast<int>(kLanguageNames.size());
  LayerDef layer;
  layer.name = "text";
  for (int f = 1; f <= s.frames; ++f) {
    // Frames count from 1 and the array from 0, so the order of kLanguageNames fixes which frame
    // each language gets.
    std::string_view lang = kLanguageNames[static_cast<std::size_t>(f - 1)];
    s.labels[f] = std::string(lang);
    s.stops.push_back(f);
    PlacementDef p;
    p.kind = PlacementKind::Picture;
    p.ref = languageTextPictureName(key, lang);
    // One-frame spans keep the pictures from overlapping, as the placements on a layer must.
    p.firstFrame = p.lastFrame = f;
    Keyframe k;
    k.frame = f;
    p.keys.push_back(k);
    layer.placements.push_back(std::move(p));
  }
  s.layers.push_back(std::move(layer));
  set.origin[s.name] = where;
  // The move takes effect only inside the assignment, after the map has been indexed by the name.
  set.symbols[s.name] = std::move(s);
}

void checkReferences(const SymbolSet& set, const std::function<bool(std::string_view)>& hasPicture,
                     std::vector<AssetError>& faults) {
  auto whereOf = [&](const std::string& name) {
    auto it = set.origin.find(name);
    return it == set.origin.end() ? std::string() : it->second;
  };
  for (const auto& [name, s] : set.symbols)
    for (const auto& layer : s.layers)
      for (const auto& p : layer.placements) {
        std::string inst = p.name.empty() ? std::string() : " (instance '" + p.name + "')";
        // A symbol left out for its own faults has been reported already.
        if (p.kind == PlacementKind::Symbol && !set.symbols.contains(p.ref) && !set.failed.contains(p.ref))
          faults.push_back({whereOf(name), name, "unknown symbol '" + p.ref + "'" + inst});
        if (p.kind == PlacementKind::Picture && !hasPicture(p.ref))
          faults.push_back({whereOf(name), name, "unknown picture '" + p.ref + "'" + inst});
      }

  // A symbol that contains itself would be instantiated without end. Iterative, so a hostile
  // chain of nested symbols cannot exhaust the stack.
  enum class Mark { None, Open, Done };
  std::map<std::string, Mark, std::less<>> mark;
  struct Step {
    const SymbolDef* s;
    // The next placement to look at, so a symbol resumes where it left off once a nested one is
    // finished.
    std::size_t layer = 0, item = 0;
  };
  for (const auto& [rootName, root] : set.symbols) {
    // Symbols reached from an earlier root are finished already, so each symbol's placements are
    // walked once however often it is used.
    if (mark[rootName] != Mark::None) continue;
    std::vector<Step> stack{{&root}};
    mark[rootName] = Mark::Open;
    while (!stack.empty()) {
      Step& top = stack.back();
      if (top.layer == top.s->layers.size()) {
        mark[top.s->name] = Mark::Done;
        stack.pop_back();
        continue;
      }
      const auto& ps = top.s->layers[top.layer].placements;
      if (top.item == ps.size()) {
        ++top.layer;
        top.item = 0;
        continue;
      }
      // The position advances before anything is pushed, because push_back may move the stack and
      // leave top dangling.
      const PlacementDef& p = ps[top.item++];
      if (p.kind != PlacementKind::Symbol) continue;
      auto it = set.symbols.find(p.ref);
      // Missing symbols were dealt with in the loop above and have nothing to descend into.
      if (it == set.symbols.end()) continue;
      Mark m = mark[p.ref];
      if (m == Mark::Open) {
        std::string cycle;
        // Cuts the path down to the loop itself. If A holds B, B holds C and C holds B, the
        // message reads "B -> C -> B" and is filed under B. The search succeeds because a symbol
        // is Open only while it is on the stack.
        auto from = std::find_if(stack.begin(), stack.end(), [&](const Step& st) { return st.s->name == p.ref; });
        for (auto c = from; c != stack.end(); ++c) cycle += c->s->name + " -> ";
        faults.push_back({whereOf(p.ref), p.ref, "contains itself: " + cycle + p.ref});
      } else if (m == Mark::None) {
        mark[p.ref] = Mark::Open;
        stack.push_back({&it->second});
      }
    }
  }
}

}  // namespace mv::stage
