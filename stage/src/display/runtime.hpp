#pragma once
// Process-wide bookkeeping of the display runtime: removed objects waiting for the end of the
// current stage call, and the stack of frame entries in progress (so a jump can end them).
#include <cstddef>
#include <memory>

#include "mv/stage/clip.hpp"
#include "mv/stage/display_object.hpp"

namespace mv::stage::detail {

// Removed objects live until the outermost CallScope ends (or collectRemoved()).
void bury(std::unique_ptr<DisplayObject> object);
std::unique_ptr<DisplayObject> exhume(DisplayObject* object);
void collectRemoved();

// Marks a stage call (input, advance, code add); removed objects are destroyed when the
// outermost one ends.
class CallScope {
 public:
  CallScope();
  ~CallScope();
  CallScope(const CallScope&) = delete;
  CallScope& operator=(const CallScope&) = delete;
  // True when this is the only scope open (nothing below can hold a removed object).
  static bool outermost();
};

// One frame entry in progress: the clip's frame script and its new children's entries.
class EntryRecord {
 public:
  explicit EntryRecord(const Clip* clip);
  ~EntryRecord();
  EntryRecord(const EntryRecord&) = delete;
  EntryRecord& operator=(const EntryRecord&) = delete;
  bool cancelled() const;

 private:
  std::size_t index_;
};
// Ends the entries in progress of `node` and of its descendants.
void cancelEntries(const DisplayObject& node);
std::size_t entryDepth();
inline constexpr std::size_t kMaxEntryDepth = 200;

// Access to the timeline internals for the stage and the containers.
struct TimelineAccess {
  static void runPendingEntries(DisplayObject& node);
  static bool tick(Clip& c) { return c.tick(); }
  static std::uint64_t epoch(const Clip& c) { return c.epoch_; }
  static bool playing(const Clip& c) { return c.playing_; }
  static bool pending(const Clip& c) { return c.entryPending_; }
  static void codeRemoved(Clip& owner, DisplayObject& child);
  static void codeAdded(Clip& owner, DisplayObject& child);
};

}  // namespace mv::stage::detail
