#pragma once
// A container with a timeline of frames (numbered from 1) and labels, built from a SymbolDef.
//
// After the playhead moves to a frame, the clip holds exactly the placements whose span contains
// that frame: instances spanning the old and the new frame stay, others are removed, missing ones
// are created anew on their frame 1. Then the frame's script runs, then the frame-1 scripts of the
// clips just created (depth first). A jump runs only the destination's script; playing runs each
// frame's. A jump of this clip or an ancestor drops the rest of the old frame's entry work.
// A jump to the frame the clip is already on changes nothing and runs no script. A jump before
// the clip entered (in onConstructed, or before it reaches the stage) runs the destination's
// script at once, and its frame-1 script never runs.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "mv/stage/container.hpp"
#include "mv/stage/symbol.hpp"

namespace mv::stage {

class Registry;
class SymbolSource;
namespace detail {
class EntryRecord;
struct TimelineAccess;
}

class Clip : public Container {
 public:
  Clip();
  ~Clip() override;

  // Runs once the symbol's frame-1 children exist and before any frame script: bound classes
  // look up their children and add frame scripts and listeners here. The clip has no parent yet.
  virtual void onConstructed() {}

  const SymbolDef* symbol() const { return def_; }
  // The symbol's name ("" for a clip made by code).
  const std::string& symbolName() const;

  void play();
  void stop();
  // Missing frames and labels are ignored with a trace.
  void gotoAndStop(int frame);
  void gotoAndStop(std::string_view label);
  void gotoAndPlay(int frame);
  void gotoAndPlay(std::string_view label);
  void nextFrame();  // stops; ignored on the last frame
  void prevFrame();  // stops; ignored on frame 1

  int currentFrame() const { return frame_; }
  int totalFrames() const;
  bool isPlaying() const { return playing_; }
  // The label of the nearest labelled frame at or before the current frame ("" when none).
  std::string_view currentLabel() const;
  // The label on the current frame itself ("" when none).
  std::string_view currentFrameLabel() const;
  const std::map<int, std::string>& labels() const;
  std::optional<int> frameOfLabel(std::string_view label) const;
  // The frames a cue of the timeline names, in order (none when the timeline has no such cue).
  std::vector<int> framesOfCue(std::string_view cue) const;
  // The frames a place names: the frame of the label `where`, else every frame of the cue.
  std::vector<int> framesOf(std::string_view where) const;

  // Sets (replaces) the script of a frame; an empty function removes it. Out-of-range frames
  // and missing labels are ignored with a trace.
  void addFrameScript(int frame, std::function<void()> script);
  void addFrameScript(std::string_view label, std::function<void()> script);

 private:
  friend class Registry;
  friend class Stage;
  friend struct detail::TimelineAccess;

  struct Script {
    int frame;
    std::function<void()> fn;
  };

  void bind(const SymbolDef& def, std::shared_ptr<const SymbolSource> source, Registry& registry,
            int depth);
  void jump(int frame, bool play);
  void enterFrame(int frame);   // the playhead moves to `frame` (children synced, script run)
  void moveTo(int frame);       // playhead, stops, children and keyframes; no scripts
  void runEntry();              // frame script of the current frame, then new children's entries
  void runChildEntries(const detail::EntryRecord& record);
  void syncChildren(int frame);
  void applyKeyframes(int frame);
  void runScript(int frame);
  bool tick();                  // one frame of playing; false when nothing happened
  std::unique_ptr<DisplayObject> createPlacement(const PlacementDef& p);

  const SymbolDef* def_ = nullptr;
  std::shared_ptr<const SymbolSource> source_;
  Registry* registry_ = nullptr;
  int depth_ = 0;  // nesting depth of symbols, against self-containing definitions
  int frame_ = 1;
  bool playing_ = false;
  bool entryPending_ = true;  // frame-1 script not run yet
  std::uint64_t epoch_ = 0;   // counts frame changes
  std::vector<Script> scripts_;
  std::vector<const PlacementDef*> suppressed_;  // timeline children code removed in their span
};

}  // namespace mv::stage
