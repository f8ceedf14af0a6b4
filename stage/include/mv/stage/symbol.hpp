#pragma once
// The in-memory form of a library's clip timelines, as the asset loader reads them from JSON.
// The runtime instantiates clips from these definitions; nothing here knows about C++ classes
// beyond the name a symbol is bound to.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "mv/stage/geometry.hpp"

namespace mv::stage {

// Values of a placement at one keyframe; frames between two keyframes are tweened linearly
// when the earlier key has `tween` set, otherwise they hold the earlier key.
struct Keyframe {
  int frame = 1;  // symbol frame (1-based), within the placement's span
  double x = 0, y = 0;
  double scaleX = 1, scaleY = 1;
  double rotation = 0;  // degrees
  double alpha = 1;
  bool tween = true;
};

enum class PlacementKind { Symbol, Picture, Text, HitShape };

enum class TextAlign { Left, Center, Right };

struct TextDef {
  std::string text;        // initial text
  std::string font = "sans";  // face family (sans, serif, mono)
  double size = 16;        // logical units
  std::uint32_t color = 0xff000000;  // 0xAARRGGBB
  TextAlign align = TextAlign::Left;
  bool bold = false;
  bool input = false;      // an input field (focus, typing, Enter)
  bool multiline = false;
  bool password = false;
  int maxChars = 0;        // 0 = no cap
  double width = 100, height = 20;  // logical units
};

struct HitShapeDef {
  enum class Kind { Rect, Ellipse, Polygon } kind = Kind::Rect;
  Rect rect;                  // rect and ellipse (bounding box)
  std::vector<Point> points;  // polygon
};

struct PlacementDef {
  std::string name;        // instance name ("" = anonymous)
  PlacementKind kind = PlacementKind::Picture;
  std::string ref;         // symbol name or picture name
  int firstFrame = 1, lastFrame = 1;  // inclusive span in the parent's frames
  std::vector<Keyframe> keys;         // at least one, sorted by frame; the first at firstFrame
  TextDef text;            // kind == Text
  HitShapeDef hit;         // kind == HitShape
  bool visible = true;
  bool mouseEnabled = true;  // false for artwork that must not take pointer input
  bool buttonMode = false;   // hand cursor
};

struct LayerDef {
  std::string name;
  std::vector<PlacementDef> placements;  // spans on one layer never overlap
};

struct SymbolDef {
  std::string name;
  int frames = 1;
  std::map<int, std::string> labels;  // frame -> label
  // frame -> cue: a name for a frame where code acts (a lock window's ends, a step), which the
  // timeline's generator writes beside the keyframes; unlike a label a cue may name several frames
  // and never changes currentLabel.
  std::map<int, std::string> cues;
  std::vector<int> stops;             // frames where the playhead stops on arrival
  std::string className;              // C++ class bound by name; "" = plain clip
  std::vector<LayerDef> layers;       // bottom to top
};

struct PictureDef {
  std::string name;
  std::string file;             // path of the baked PNG inside the pack
  double width = 0, height = 0; // logical units
};

struct SoundDef {
  std::string name;
  std::string file;  // WAV inside the pack
};

}  // namespace mv::stage
