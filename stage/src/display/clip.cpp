/*
 * Runs a clip's timeline: a playhead over a symbol's frames, the children its placements put
 * there, and the scripts attached to frames. bind() builds frame 1; later moves by jump() or
 * tick() go through enterFrame(), which cancels older entry work, syncs and moves the children,
 * runs the frame's script and then the entries of pending child clips. A parent's script therefore
 * runs before its children's. Scripts may jump or remove clips meanwhile, so an EntryRecord is
 * checked after they return.
 */
#include "mv/stage/clip.hpp"

#include <algorithm>

#include "mv/stage/hit_area.hpp"
#include "mv/stage/picture.hpp"
#include "mv/stage/registry.hpp"
#include "mv/stage/text_field.hpp"
#include "mv/stage/trace.hpp"
#include "runtime.hpp"

namespace mv::stage {
namespace {

const std::map<int, std::string>& noLabels() {
  static const std::map<int, std::string> empty;
  return empty;
}

// Both ends belong to the span.
bool spans(const PlacementDef& p, int frame) { return p.firstFrame <= frame && frame <= p.lastFrame; }

using PictureWants = std::vector<std::pair<const SymbolSource*, std::vector<std::string_view>>>;

// Groups names by source, so that syncChildren() can ask a source for its pictures in one
// prefetch() call.
void want(PictureWants& wants, const SymbolSource* source, std::string_view picture) {
  auto it = std::find_if(wants.begin(), wants.end(), [&](const auto& w) { return w.first == source; });
  if (it == wants.end()) it = wants.insert(wants.end(), {source, {}});
  it->second.push_back(picture);
}

// The pictures a placement shows when it is created: its own, or those its symbol places on
// frame 1, nested symbols included.
void picturesOf(const PlacementDef& p, const SymbolSource* source, const Registry& registry, int depth,
                PictureWants& wants) {
  if (p.kind == PlacementKind::Picture) {
    want(wants, source, p.ref);
  } else if (p.kind == PlacementKind::Symbol && depth < 8) {
    // The depth limit ends the recursion when symbols place each other in a circle. Pictures
    // nested deeper are just left out of the early decode.
    Registry::Found found = registry.findSymbol(p.ref);
    if (!found.def) return;
    for (const auto& layer : found.def->layers)
      for (const PlacementDef& child : layer.placements)
        if (spans(child, 1)) picturesOf(child, found.source.get(), registry, depth + 1, wants);
  }
}

// The placement's transform at `frame`: the last key at or before it, tweened towards the next.
Keyframe keyAt(const PlacementDef& p, int frame) {
  if (p.keys.empty()) return Keyframe{};
  // Before the first key's frame k stays 0, so the first key applies there too.
  std::size_t k = 0;
  while (k + 1 < p.keys.size() && p.keys[k + 1].frame <= frame) ++k;
  Keyframe out = p.keys[k];
  if (out.tween && k + 1 < p.keys.size() && frame > out.frame) {
    const Keyframe& b = p.keys[k + 1];
    // The search stopped because b.frame > frame, and frame > out.frame here, so the divisor is
    // positive. Keys at 1 (x 0) and 11 (x 100) give t = 0.5 and x = 50 on frame 6. Rotation is
    // mixed as a plain number: 350 to 10 passes through 180.
    double t = static_cast<double>(frame - out.frame) / static_cast<double>(b.frame - out.frame);
    auto mix = [t](double u, double v) { return u + (v - u) * t; };
    out.x = mix(out.x, b.x);
    out.y = mix(out.y, b.y);
    out.scaleX = mix(out.scaleX, b.scaleX);
    out.scaleY = mix(out.scaleY, b.scaleY);
    out.rotation = mix(out.rotation, b.rotation);
    out.alpha = mix(out.alpha, b.alpha);
  }
  return out;
}

std::string describe(const Clip& c) {
  std::string s = "clip '" + c.name() + "'";
  if (!c.symbolName().empty()) s += " (symbol '" + c.symbolName() + "')";
  return s;
}

}  // namespace

Clip::Clip() : Container(Kind::Clip) {}
Clip::~Clip() = default;

const std::string& Clip::symbolName() const {
  static const std::string none;
  return def_ ? def_->name : none;
}

// At least 1, even without a definition, so frame 1 is a valid target for every clip.
int Clip::totalFrames() const { return def_ ? std::max(1, def_->frames) : 1; }

const std::map<int, std::string>& Clip::labels() const { return def_ ? def_->labels : noLabels(); }

// The map is ordered by frame, so a label used twice resolves to its earliest frame.
std::optional<int> Clip::frameOfLabel(std::string_view label) const {
  for (auto& [frame, name] : labels())
    if (name == label) return frame;
  return std::nullopt;
}

std::vector<int> Clip::framesOfCue(std::string_view cue) const {
  std::vector<int> frames;
  if (def_)
    for (const auto& [frame, name] : def_->cues)
      if (name == cue) frames.push_back(frame);
  return frames;
}

// A label wins over a cue of the same name. A label gives one frame, a cue may give several, and
// an unknown name gives an empty list.
std::vector<int> Clip::framesOf(std::string_view where) const {
  if (auto f = frameOfLabel(where)) return {*f};
  return framesOfCue(where);
}

std::string_view Clip::currentLabel() const {
  const auto& l = labels();
  // Finds the first label after the playhead; the one before it is in force. With labels on 1 and
  // 10, frame 9 yields the first and frame 12 the second.
  auto it = l.upper_bound(frame_);
  if (it == l.begin()) return {};
  return std::prev(it)->second;
}

std::string_view Clip::currentFrameLabel() const {
  const auto& l = labels();
  auto it = l.find(frame_);
  return it == l.end() ? std::string_view{} : std::string_view{it->second};
}

// Keeps `def` by address, and children are matched to its placements by address too, so it must
// stay alive and unmoved while the clip uses it. The source, registry and depth are set before
// syncChildren(), which needs them to create children. Frame 1's script is not run here;
// runEntry() does that.
void Clip::bind(const SymbolDef& def, std::shared_ptr<const SymbolSource> source, Registry& registry,
                int depth) {
  def_ = &def;
  source_ = std::move(source);
  registry_ = &registry;
  depth_ = depth;
  frame_ = 1;
  auto& stops = def.stops;
  playing_ = totalFrames() > 1 && std::find(stops.begin(), stops.end(), 1) == stops.end();
  syncChildren(1);
  applyKeyframes(1);
}

// ---- Playhead ----

void Clip::play() {
  if (totalFrames() > 1) playing_ = true;
}
void Clip::stop() { playing_ = false; }

void Clip::gotoAndStop(int frame) { jump(frame, false); }
void Clip::gotoAndPlay(int frame) { jump(frame, true); }

void Clip::gotoAndStop(std::string_view label) {
  if (auto f = frameOfLabel(label)) return jump(*f, false);
  trace("gotoAndStop(\"" + std::string(label) + "\") ignored: " + describe(*this) + " has no such label");
}
void Clip::gotoAndPlay(std::string_view label) {
  if (auto f = frameOfLabel(label)) return jump(*f, true);
  trace("gotoAndPlay(\"" + std::string(label) + "\") ignored: " + describe(*this) + " has no such label");
}

// Stops playback even on the last frame, where there is nowhere to go.
void Clip::nextFrame() {
  playing_ = false;
  if (frame_ < totalFrames()) jump(frame_ + 1, false);
}
void Clip::prevFrame() {
  playing_ = false;
  if (frame_ > 1) jump(frame_ - 1, false);
}

void Clip::jump(int frame, bool play) {
  // An out-of-range frame leaves both the playhead and the playing state as they were.
  if (frame < 1 || frame > totalFrames()) {
    trace("jump to frame " + std::to_string(frame) + " ignored: " + describe(*this) + " has " +
          std::to_string(totalFrames()) + " frames");
    return;
  }
  // Set before the frame is entered, so that a stop listed in the definition or a stop() in the
  // script can still override it.
  playing_ = play && totalFrames() > 1;
  // Jumping to the current frame changes only the playing state; its script does not run again.
  if (frame == frame_) return;
  // A script that jumps enters the next frame inside its own call. This bound turns an endless
  // chain of such jumps into a trace instead of a stack overflow.
  if (detail::entryDepth() >= detail::kMaxEntryDepth) {
    trace("jump to frame " + std::to_string(frame) + " ignored: " + describe(*this) +
          " jumps too deep (a loop of frame scripts?)");
    return;
  }
  enterFrame(frame);
}

// Advances this clip alone by one frame, wrapping from the last to 1, and returns whether the
// playhead was advanced. A clip with a single frame never ticks.
bool Clip::tick() {
  if (!playing_ || totalFrames() <= 1) return false;
  enterFrame(frame_ == totalFrames() ? 1 : frame_ + 1);
  return true;
}

void Clip::enterFrame(int frame) {
  // Whatever entry work this clip or its subtree had in progress belongs to the old frame.
  detail::cancelEntries(*this);
  moveTo(frame);
  // Cleared before the script runs, so a runEntry() reached from inside it cannot run the same
  // frame twice.
  entryPending_ = false;
  // Created after cancelEntries(), which would otherwise cancel this entry as well.
  detail::EntryRecord record(this);
  runScript(frame);
  // The script may have jumped elsewhere or removed this clip; its members must not be touched
  // before this check.
  if (record.cancelled()) return;
  runChildEntries(record);
}

void Clip::moveTo(int frame) {
  ++epoch_;
  frame_ = frame;
  // Overrides the playing state jump() has just set, so gotoAndPlay() to a stop frame comes to
  // rest there.
  if (def_ && std::find(def_->stops.begin(), def_->stops.end(), frame) != def_->stops.end())
    playing_ = false;
  // The frame itself draws nothing: only children that come, go or move mark a change.
  syncChildren(frame);
  applyKeyframes(frame);
}

// First entry of a clip whose children are already in place: the playhead stays and only the
// scripts run, at most once for each time the entry was pending.
void Clip::runEntry() {
  if (!entryPending_) return;
  entryPending_ = false;
  detail::EntryRecord record(this);
  runScript(frame_);
  if (record.cancelled()) return;
  runChildEntries(record);
}

namespace {
// Gathers the topmost pending clips in child order before any of their scripts run. The handles
// are weak because an earlier script may destroy a later clip.
void collectPending(Container& c, std::vector<Weak<Clip>>& out) {
  for (int i = 0; i < c.numChildren(); ++i) {
    DisplayObject* ch = c.childAt(i);
    Clip* clip = ch->asClip();
    if (clip && detail::TimelineAccess::pending(*clip)) {
      out.emplace_back(clip);  // its own entry takes care of its subtree
    } else if (Container* sub = ch->asContainer()) {
      // An entered clip can still hold pending ones when a jump cut its entry short.
      collectPending(*sub, out);
    }
  }
}
}  // namespace

void Clip::runChildEntries(const detail::EntryRecord& record) {
  // `record` is cancelled when this clip or an ancestor jumps, or this clip is removed.
  std::vector<Weak<Clip>> pending;
  collectPending(*this, pending);
  for (auto& w : pending) {
    if (record.cancelled()) return;
    Clip* c = w.get();
    // An earlier sibling's script may have destroyed this clip, already entered it or moved it out
    // of this subtree.
    if (!c || !c->entryPending_ || !contains(*c)) continue;
    c->runEntry();
  }
}

void Clip::runScript(int frame) {
  for (auto& s : scripts_) {
    if (s.frame == frame) {
      auto fn = s.fn;  // the script may replace itself
      fn();
      // The script may have changed scripts_ or destroyed the clip, so the loop must not take
      // another step.
      return;
    }
  }
}

// Holds at most one script per frame: a second one replaces the first and an empty function
// removes it. Adding a script for the current frame does not run it now.
void Clip::addFrameScript(int frame, std::function<void()> script) {
  if (frame < 1 || frame > totalFrames()) {
    trace("addFrameScript(" + std::to_string(frame) + ") ignored: " + describe(*this) + " has " +
          std::to_string(totalFrames()) + " frames");
    return;
  }
  auto it = std::find_if(scripts_.begin(), scripts_.end(), [&](auto& s) { return s.frame == frame; });
  if (!script) {
    if (it != scripts_.end()) scripts_.erase(it);
    return;
  }
  if (it != scripts_.end())
    it->fn = std::move(script);
  else
    scripts_.push_back({frame, std::move(script)});
}

void Clip::addFrameScript(std::string_view label, std::function<void()> script) {
  if (auto f = frameOfLabel(label)) return addFrameScript(*f, std::move(script));
  trace("addFrameScript(\"" + std::string(label) + "\") ignored: " + describe(*this) + " has no such label");
}

// ---- Timeline children ----

void Clip::syncChildren(int frame) {
  if (!def_) return;
  // Backwards, because detach() erases from children_ and shifts the later indexes down. Children
  // added by code have another timelineOwner_ and stay.
  for (int i = numChildren() - 1; i >= 0; --i) {
    DisplayObject* c = children_[static_cast<std::size_t>(i)].get();
    if (c->timelineOwner_ == this && c->placement_ && !spans(*c->placement_, frame))
      detail::bury(detach(*c));
  }
  // A suppressed placement may return once the playhead has left its span. If code removes the
  // instance of a 3–8 placement on frame 5, it stays away through 8 and is created anew when the
  // timeline comes round to 3.
  std::erase_if(suppressed_, [frame](const PlacementDef* p) { return !spans(*p, frame); });

  // Compares placements by address, so an instance whose span also covers the new frame is kept,
  // with whatever state code gave it.
  auto missing = [&](const PlacementDef& p) {
    if (!spans(p, frame)) return false;
    if (std::find(suppressed_.begin(), suppressed_.end(), &p) != suppressed_.end()) return false;
    return std::none_of(children_.begin(), children_.end(),
                        [&](auto& c) { return c->timelineOwner_ == this && c->placement_ == &p; });
  };
  // A new view's pictures are decoded together, on several threads, before they are placed.
  std::vector<ImagePtr> ready;
  if (registry_) {
    PictureWants wants;
    for (const auto& layer : def_->layers)
      for (const PlacementDef& p : layer.placements)
        if (p.kind != PlacementKind::Text && p.kind != PlacementKind::HitShape && missing(p))
          picturesOf(p, source_.get(), *registry_, depth_ + 1, wants);
    std::size_t count = 0;
    for (const auto& w : wants) count += w.second.size();
    // A single picture gains nothing from parallel decoding and is left to createPlacement().
    // `ready` holds the prefetched ones until the placements below have been created.
    if (count > 1)
      for (const auto& [source, names] : wants)
        if (source)
          for (ImagePtr& img : source->prefetch(names)) ready.push_back(std::move(img));
  }

  for (std::size_t li = 0; li < def_->layers.size(); ++li) {
    for (const PlacementDef& p : def_->layers[li].placements) {
      if (!missing(p)) continue;
      auto obj = createPlacement(p);
      if (!obj) {
        suppressed_.push_back(&p);  // traced once per span, not on every frame
        continue;
      }
      // Set before insert(), which uses timelineOwner_ to recognise a timeline child; the search
      // for the position needs layer_ as well.
      obj->placement_ = &p;
      obj->timelineOwner_ = this;
      obj->layer_ = static_cast<int>(li);
      // The playhead may land in the middle of a span, so the start transform is the one for
      // `frame`, not the first key's.
      Keyframe k = keyAt(p, frame);
      obj->setTransformFromTimeline(k.x, k.y, k.scaleX, k.scaleY, k.rotation, k.alpha);
      // Above the lower layers' instances, below the higher ones'; code-added children stay on top.
      int at = 0;
      // With children on layers 0 and 2, an instance for layer 1 gets `at` = 1, between them. One
      // on layer 0 goes after the existing layer 0 instance.
      for (int i = 0; i < numChildren(); ++i) {
        const DisplayObject* c = children_[static_cast<std::size_t>(i)].get();
        if (c->timelineOwner_ != this) continue;
        if (c->layer_ > obj->layer_) {
          at = i;
          break;
        }
        at = i + 1;
      }
      // Entries are held back: runChildEntries() starts them after this clip's own script.
      insert(std::move(obj), at, false);
    }
  }
}

void Clip::applyKeyframes(int frame) {
  for (auto& c : children_) {
    // A child moved by code keeps its own transform; the timeline no longer steers it.
    if (c->timelineOwner_ != this || !c->placement_ || c->codeMoved_) continue;
    Keyframe k = keyAt(*c->placement_, frame);
    c->setTransformFromTimeline(k.x, k.y, k.scaleX, k.scaleY, k.rotation, k.alpha);
  }
}

// Returns null only when a symbol cannot be instantiated. A missing picture still yields a
// Picture, without an image, so its name and position remain usable.
std::unique_ptr<DisplayObject> Clip::createPlacement(const PlacementDef& p) {
  std::unique_ptr<DisplayObject> obj;
  switch (p.kind) {
    case PlacementKind::Symbol: {
      if (!registry_) return nullptr;
      auto clip = registry_->instantiate(p.ref, depth_ + 1);
      if (!clip) return nullptr;
      clip->setMouseEnabled(p.mouseEnabled);
      clip->setButtonMode(p.buttonMode);
      obj = std::move(clip);
      break;
    }
    case PlacementKind::Picture: {
      ImagePtr img = registry_ ? registry_->findPicture(p.ref, source_.get()) : nullptr;
      if (!img) trace("picture '" + p.ref + "' missing in " + describe(*this));
      auto pic = std::make_unique<Picture>(std::move(img));
      pic->setHitEnabled(p.mouseEnabled);
      obj = std::move(pic);
      break;
    }
    case PlacementKind::Text: {
      auto field = std::make_unique<TextField>(p.text);
      // Only input fields take the mouse, whatever the placement asks for.
      field->setMouseEnabled(p.mouseEnabled && p.text.input);
      obj = std::move(field);
      break;
    }
    case PlacementKind::HitShape: {
      auto hit = std::make_unique<HitArea>(p.hit);
      hit->setMouseEnabled(p.mouseEnabled);
      hit->setButtonMode(p.buttonMode);
      obj = std::move(hit);
      break;
    }
  }
  obj->name_ = p.name;
  obj->visible_ = p.visible;
  return obj;
}

// ---- Access for the stage and containers ----

namespace detail {

void TimelineAccess::runPendingEntries(DisplayObject& node) {
  if (Clip* c = node.asClip()) {
    c->runEntry();
    return;
  }
  if (Container* box = node.asContainer()) {
    std::vector<Weak<Clip>> pending;
    collectPending(*box, pending);
    // Checked again before each entry, because the script of an earlier clip can destroy a later
    // one or take it out of the box.
    for (auto& w : pending)
      if (Clip* c = w.get(); c && box->contains(*c)) c->runEntry();
  }
}

// Without this note the next syncChildren() would find the placement missing and create it again.
// Outside the span there is nothing to suppress.
void TimelineAccess::codeRemoved(Clip& owner, DisplayObject& child) {
  if (child.placement_ && spans(*child.placement_, owner.frame_)) owner.suppressed_.push_back(child.placement_);
}

// The instance is back in its clip, so its placement counts as present again. For children placed
// by syncChildren() there is usually nothing to erase.
void TimelineAccess::codeAdded(Clip& owner, DisplayObject& child) {
  std::erase(owner.suppressed_, child.placement_);
}

}  // namespace detail
}  // namespace mv::stage
