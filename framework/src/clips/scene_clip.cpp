// The common ground of scene clips: scripts per frame, effects, delays, rewards and tap stages.
#include "mv/framework/clips/scene_clip.hpp"

#include <type_traits>

#include "mv/stage/container.hpp"
#include "mv/stage/trace.hpp"

namespace mv::framework::clips {

using stage::EventType;
using stage::HandlerKey;

// Walks up from the parent, so the nearest enclosing host wins and an object is not its own host.
// The result is null for a null start or a clip outside any host, and callers must test for it.
ClipHost* findHost(const stage::DisplayObject* from) {
  for (stage::Container* p = from ? from->parent() : nullptr; p; p = p->parent()) {
    if (auto* h = dynamic_cast<ClipHost*>(p)) return h;
  }
  return nullptr;
}

// A null row is replaced by a default one, because the other methods use row_ without a test.
SceneClip::SceneClip(std::shared_ptr<const ClipRow> row)
    : row_(row ? std::move(row) : std::make_shared<const ClipRow>()) {}

SceneClip::~SceneClip() = default;

// Without a host, or with an empty name, the answer is false. A negated condition such as "!lit"
// therefore holds while there is no host.
bool SceneClip::flag(std::string_view name) const {
  ClipHost* h = host();
  return h && !name.empty() && h->getFlag(name);
}

// Each entry must hold: {"a", "!b"} needs a set and b unset. An empty list holds.
bool SceneClip::holds(const Condition& condition) const {
  for (const std::string& c : condition) {
    if (!c.empty() && c[0] == '!') {
      if (flag(std::string_view(c).substr(1))) return false;
    } else if (!flag(c)) {
      return false;
    }
  }
  return true;
}

// Flags are only ever set to true from here. An empty name is skipped, so optional flags in a row
// need no test at the call.
void SceneClip::save(std::string_view name) {
  if (name.empty()) return;
  if (ClipHost* h = host()) h->saveFlag(name, true);
}

// Gives the first matching frame, or 0 when there is none. Frames count from 1, so callers can use
// f < 1 as the failure test.
int SceneClip::frameOf(std::string_view where) const {
  std::vector<int> frames = framesOf(where);
  return frames.empty() ? 0 : frames.front();
}

int SceneClip::frameOf(const Go& g) const {
  switch (g.where) {
    case Go::Where::Last:
      return totalFrames();
    case Go::Where::Frame:
      return g.frame;
    case Go::Where::Label:
      return frameOf(g.label);
    case Go::Where::Here:
      return currentFrame();
  }
  return 0;
}

// A real label is passed on by name, and a cue is first turned into its frame number. Here without
// play leaves the clip untouched. A target that resolves to no frame is traced and the clip stays
// where it is.
void SceneClip::go(const Go& g) {
  switch (g.where) {
    case Go::Where::Here:
      if (g.play) play();
      return;
    case Go::Where::Label:
      if (!frameOfLabel(g.label)) break;  // a cue: by its frame
      if (g.play) {
        gotoAndPlay(g.label);
      } else {
        gotoAndStop(g.label);
      }
      return;
    case Go::Where::Frame:
    case Go::Where::Last:
      break;
  }
  int f = frameOf(g);
  if (f < 1) {
    stage::trace("clips: " + symbolName() + " has no label or cue " + g.label);
    return;
  }
  if (g.play) {
    gotoAndPlay(f);
  } else {
    gotoAndStop(f);
  }
}

void SceneClip::after(std::int64_t ms, std::function<void()> fn) {
  if (!fn) return;
  // With no delay the work runs before after() returns, so a caller must finish its own saves and
  // listener removal before this call.
  if (ms <= 0) {
    fn();
    return;
  }
  // Owned by the clip: a clip removed with its view takes the timer with it. The check covers a
  // clip that is off its view but not yet destroyed.
  setTimeout(ms, [this, fn = std::move(fn)] {
    if (stage() && host()) fn();
  });
}

// Finds the frame that carries the outcome. A kind with a doneAt setting uses it when filled,
// otherwise its done target, which for ClickOpen sits in the click stage. Kinds without that
// setting, and targets that resolve to nothing, use the last frame.
int SceneClip::doneFrameNumber() const {
  return std::visit(
      [this](const auto& k) -> int {
        int f = 0;
        if constexpr (requires { k.doneAt; }) {
          if (!k.doneAt.empty()) {
            f = frameOf(k.doneAt);
            if (f < 1) stage::trace("clips: " + symbolName() + " has no label or cue " + k.doneAt);
          } else if constexpr (std::is_same_v<std::decay_t<decltype(k)>, kind::ClickOpen>) {
            f = frameOf(k.click.done);
          } else {
            f = frameOf(k.done);
          }
        }
        return f > 0 ? f : totalFrames();
      },
      row_->config);
}

void SceneClip::traceWrongKind() const {
  stage::trace("clips: " + symbolName() + "'s row is of another kind than its class");
}

// Scripts on one frame are queued and run in the order they were added. A frame outside 1 to
// totalFrames() is traced and its script dropped.
void SceneClip::on(int frame, std::function<void()> fn) {
  if (frame < 1 || frame > totalFrames()) {
    stage::trace("clips: " + symbolName() + " has no frame " + std::to_string(frame));
    return;
  }
  scripts_[frame].push_back(std::move(fn));
}

void SceneClip::on(std::string_view where, std::function<void()> fn) {
  std::vector<int> frames = framesOf(where);
  if (frames.empty()) {
    stage::trace("clips: " + symbolName() + " has no label or cue " + std::string(where));
    return;
  }
  // A name that matches several frames puts a copy of the script on each of them.
  for (int f : frames) on(f, fn);
}

// The row's effects are queued before build() adds the kind's own scripts, so on a shared frame
// the effects run first. The frame scripts are attached last, one per frame, so build() must
// already have named each frame it needs.
void SceneClip::onConstructed() {
  for (const FrameEffect& e : row_->effects) {
    const FrameEffect* effect = &e;  // the row lives as long as the clip
    if (e.frame > 0) {
      on(e.frame, [this, effect] { runEffect(*effect); });
    } else {
      on(e.label, [this, effect] { runEffect(*effect); });
    }
  }
  build();
  for (const auto& [frame, list] : scripts_) {
    int f = frame;
    addFrameScript(f, [this, f] { runFrame(f); });
  }
}

void SceneClip::runFrame(int frame) {
  auto it = scripts_.find(frame);
  if (it == scripts_.end()) return;
  // Frame 1's script and the jumps it makes restore the clip; they hand out nothing twice.
  const bool outer = restoring_;
  if (frame == 1) restoring_ = true;
  // Puts the old value back on each way out, including the early return below. A run nested inside
  // frame 1 by a jump finds restoring_ true and leaves it true, and only the outer run clears it.
  struct Restore {
    bool& flag;
    bool value;
    ~Restore() { flag = value; }
  } restore{restoring_, outer};
  for (const auto& fn : it->second) {
    fn();
    // A script that moved this clip, or the view away, ends the old frame's work.
    if (currentFrame() != frame || !stage() || !host()) return;
  }
}

void SceneClip::runEffect(const FrameEffect& e) {
  ClipHost* h = host();
  if (!h) return;
  using K = FrameEffect::Kind;
  switch (e.kind) {
    case K::Lock:
      h->enablefalse();
      break;
    case K::Unlock:
      h->enabletrue();
      break;
    case K::Sound:
      h->playsound(e.name);
      break;
    case K::HideHint:
      if (acting()) h->hideHint(e.value);
      break;
    case K::RemoveItem:
      // Skipped while frame 1 restores the clip. If a finished clip jumps from frame 1 to its done
      // frame, the effects there run again, but the inventory must not change a second time.
      // ShowItem below follows the same rule.
      if (acting() && !restoring_) h->visiblefalse(e.value);
      break;
    case K::ShowItem:
      if (acting() && !restoring_) h->visibletrue(e.value);
      break;
    case K::Goto:
      if (acting() && holds(e.when)) h->gotoView(e.name);
      break;
    case K::SaveFlag:
      save(e.name);
      break;
    case K::HideHostChild:
      if (stage::DisplayObject* o = h->viewObject(e.name)) o->setVisible(false);
      break;
    case K::ShowChild:
      // Sets the child both ways: it is shown while the condition holds and hidden otherwise.
      if (stage::DisplayObject* o = findByPath(e.name)) o->setVisible(holds(e.when));
      break;
    case K::PlaySibling:
      if (parent()) {
        if (stage::DisplayObject* o = parent()->getChildByName(e.name); o && o->asClip()) o->asClip()->gotoAndPlay(2);
      }
      break;
    case K::Call:
      if (e.run) e.run(*this);
      break;
  }
}

// Stops the clip, saves what its kind records on completion, then wires the rewards. A click flag
// is saved here only with saveOnDone; otherwise tapStage saved it at the tap. It also runs when a
// finished clip is shown again, so rewards not yet taken become available once more.
void SceneClip::showOutcome() {
  stop();
  std::visit(
      [this](const auto& k) {
        if constexpr (requires { k.click; }) {
          if (k.click.saveOnDone) save(k.click.flag);
        }
        if constexpr (requires { k.doneFlag; }) save(k.doneFlag);
      },
      row_->config);
  for (const RewardPickup& r : row_->rewards) wireReward(r);
}

// A reward whose flag is set is hidden, not wired. The listener keeps a pointer to the reward, so
// the reward must belong to the row, which lives as long as the clip. The key includes the child's
// path, which lets takeReward remove exactly this listener.
void SceneClip::wireReward(const RewardPickup& reward) {
  auto* child = dynamic_cast<stage::InteractiveObject*>(findByPath(reward.child));
  if (!child) {
    stage::trace("clips: " + symbolName() + " has no pick-up " + reward.child);
    return;
  }
  if (flag(reward.flag)) {
    child->setVisible(false);
    return;
  }
  child->setButtonMode(true);
  const RewardPickup* r = &reward;
  child->addListener(EventType::Click, this, HandlerKey::named("takeFun1:" + reward.child),
                     [this, r](stage::Event& e) { takeReward(*r, e); });
}

void SceneClip::takeReward(const RewardPickup& reward, stage::Event&) {
  if (!holds(reward.gate)) return;  // gated: silent, stays wired
  ClipHost* h = host();
  auto* child = findByPath(reward.child);
  if (!h || !child) return;
  h->playsound("itemcollect");
  // With no free slot the pick-up stays where it is, still wired.
  if (!h->clickFunction(reward.item, reward.flag)) return;
  // Hidden and unwired only after the host has accepted the item, so a refused item can be tried
  // again.
  child->setVisible(false);
  child->removeListener(EventType::Click, this, HandlerKey::named("takeFun1:" + reward.child));
  if (!reward.thenView.empty()) {
    // Input is locked before the view change starts, and this method does not unlock it.
    h->enablefalse();
    h->gotoView(reward.thenView);
  }
}

// Wires the opener of a tap stage, or goes straight to done when the stage's flag is already set.
// The listener keeps a pointer to st, so pass a stage held in the clip's row, not a temporary. A
// given onStart replaces the usual jump to st.start.
void SceneClip::enterClickStage(const ClickStage& st, std::function<void()> onStart) {
  if (flag(st.flag)) {
    go(st.done);
    return;
  }
  auto* opener = dynamic_cast<stage::InteractiveObject*>(findByPath(st.opener));
  if (!opener) {
    stage::trace("clips: " + symbolName() + " has no opener " + st.opener);
    return;
  }
  opener->setButtonMode(true);
  const ClickStage* s = &st;
  opener->addListener(EventType::Click, this, HandlerKey::named("clickFunc:" + st.opener),
                      [this, s, onStart = std::move(onStart)](stage::Event&) { tapStage(*s, onStart); });
}

void SceneClip::tapStage(const ClickStage& st, const std::function<void()>& onStart) {
  if (!holds(st.gate)) return;  // gated: silent, stays wired
  ClipHost* h = host();
  if (!h) return;
  if (!st.sound.empty()) h->playsound(st.sound);
  // Saved before the delay, because the timer goes away with the clip. A player who leaves in
  // between finds the stage done on return. With saveOnDone the flag waits for showOutcome, and
  // leaving early means tapping again.
  if (!st.saveOnDone) save(st.flag);
  if (auto* opener = findByPath(st.opener)) {
    opener->removeListener(EventType::Click, this, HandlerKey::named("clickFunc:" + st.opener));
  }
  std::function<void()> start = onStart;
  if (!start) start = [this, s = &st] { go(s->start); };
  after(st.delayMs, std::move(start));
}

}  // namespace mv::framework::clips
