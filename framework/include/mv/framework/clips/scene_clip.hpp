#pragma once
// The common ground of every scene clip: its member row, the host it reaches, frame scripts
// assembled from the row's effects and the kind's own scripts, delays owned by the clip, and
// the wiring of reward pick-ups and tap stages. Games derive their own clips from it too.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string_view>
#include <variant>
#include <vector>

#include "mv/framework/clips/clip_host.hpp"
#include "mv/framework/clips/clip_row.hpp"
#include "mv/stage/clip.hpp"

namespace mv::framework::clips {

class SceneClip : public stage::Clip {
 public:
  explicit SceneClip(std::shared_ptr<const ClipRow> row);
  ~SceneClip() override;

  const ClipRow& row() const { return *row_; }
  // The row's configuration of kind K (a default one, with a trace, when the row is of another kind).
  template <class K>
  const K& config() const {
    if (const K* k = std::get_if<K>(&row_->config)) return *k;
    return fallbackConfig<K>();
  }
  // The controller (or a test's host) above this clip; null once the clip is off its view.
  ClipHost* host() const { return findHost(this); }

  bool flag(std::string_view name) const;
  // Every flag set ("!name": the flag is false).
  bool holds(const Condition& condition) const;
  void save(std::string_view name);

  // The frame a place stands for (the current frame for Go::playOn()); a Go's label may name a label
  // or a cue (its first frame); 0 when the timeline has neither.
  int frameOf(const Go& go) const;
  // The first frame of the label or cue `where`; 0 when the timeline has neither.
  int frameOf(std::string_view where) const;
  void go(const Go& go);

  // Runs fn after ms (at once for 0) while this clip is still shown; the timer dies with it.
  void after(std::int64_t ms, std::function<void()> fn);

  // Hides the reward child once its flag is set; otherwise wires it for a pick-up.
  void wireReward(const RewardPickup& reward);
  // Enters a tap stage: its done state when its flag is set, else the opener wired. `onStart`
  // replaces the stage's own start when given.
  void enterClickStage(const ClickStage& stage, std::function<void()> onStart = {});

  // The frame whose script shows the outcome: the config's doneAt (a label or cue), else the frame
  // of its done place (a click-open's click.done), else the last frame.
  int doneFrameNumber() const;

 protected:
  void onConstructed() override;
  // Kinds and game classes add their frame scripts here, with on().
  virtual void build() {}
  // Appends a script to a frame; scripts of one frame run in order until one moves the clip.
  void on(int frame, std::function<void()> fn);
  // ... to the frame of a label, or to every frame of a cue.
  void on(std::string_view where, std::function<void()> fn);
  // The done frame's script: stop, the done flags, the rewards. Kinds extend it.
  virtual void showOutcome();
  // A once-per-game effect of a copy that is not acting is skipped.
  bool acting() const { return row_->acting; }
  // True while the entry script restores the clip from its flags.
  bool restoring() const { return restoring_; }

 private:
  template <class K>
  const K& fallbackConfig() const {
    static const K none{};
    traceWrongKind();
    return none;
  }
  void traceWrongKind() const;
  void runEffect(const FrameEffect& e);
  void runFrame(int frame);
  void takeReward(const RewardPickup& reward, stage::Event& e);
  void tapStage(const ClickStage& stage, const std::function<void()>& onStart);

  std::shared_ptr<const ClipRow> row_;
  std::map<int, std::vector<std::function<void()>>> scripts_;
  bool restoring_ = false;  // inside the entry script (and the jumps it makes)
};

// Binds a game's own clip class on this base to a symbol, with its row (config kind::GameClip, or the
// kind's configuration for a subclass of a framework kind).
template <class T>
void registerClip(stage::Registry& registry, const ClipRow& row,
                  stage::Registry::Scope scope = stage::Registry::kAppScope) {
  auto shared = std::make_shared<const ClipRow>(row);
  registry.registerClass(row.symbol, [shared] { return std::unique_ptr<stage::Clip>(new T(shared)); }, scope);
}

}  // namespace mv::framework::clips
