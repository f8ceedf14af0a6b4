#pragma once
// The facade the hub, the desktop and the tests drive: the display tree, the virtual clock, the
// pointer and keyboard, the draw list, sounds and symbol classes.
//
// Within advance(ms), for each moment up to the target, in time order:
//   1. due timers and intervals, in (due time, creation) order;
//   2. at a frame tick (tick n at round(n * 1000 / 30) ms): tweens step (and complete), then
//      EnterFrame listeners in tree order, then every playing clip on the stage advances one
//      frame in tree order (parent before children; clips created or moved in this tick wait).
// At an equal time timers run before the tick. Objects removed during a step are destroyed after
// it unless re-added.
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "mv/stage/clip.hpp"
#include "mv/stage/clock.hpp"
#include "mv/stage/container.hpp"
#include "mv/stage/draw_list.hpp"
#include "mv/stage/events.hpp"
#include "mv/stage/geometry.hpp"
#include "mv/stage/registry.hpp"
#include "mv/stage/sound_player.hpp"
#include "mv/stage/text_field.hpp"
#include "mv/stage/text_raster.hpp"
#include "mv/stage/tweens.hpp"

namespace mv::stage {

class Stage {
 public:
  static constexpr double kWidth = 800, kHeight = 480;
  static constexpr int kFrameRate = 30;

  Stage();
  ~Stage();
  Stage(const Stage&) = delete;
  Stage& operator=(const Stage&) = delete;

  // The top of the tree: stage space is its local space.
  Container& root() { return *root_; }
  const Container& root() const { return *root_; }

  // ---- Symbols and classes ----
  Registry& registry() { return registry_; }
  Registry::Scope openScope() { return registry_.openScope(); }
  void closeScope(Registry::Scope scope) { registry_.closeScope(scope); }
  void addSource(std::shared_ptr<const SymbolSource> source, Registry::Scope scope = Registry::kAppScope) {
    registry_.addSource(std::move(source), scope);
  }
  void registerClass(std::string name, ClipFactory factory, Registry::Scope scope = Registry::kAppScope) {
    registry_.registerClass(std::move(name), std::move(factory), scope);
  }
  template <class T>
  void registerClass(std::string name, Registry::Scope scope = Registry::kAppScope) {
    registry_.registerClass(std::move(name), [] { return std::unique_ptr<Clip>(new T()); }, scope);
  }
  // A new clip of the symbol; its frame-1 scripts run when it is added to the stage.
  // nullptr (with a trace) for an unknown symbol.
  std::unique_ptr<Clip> createSymbol(std::string_view name) { return registry_.instantiate(name); }

  // ---- Time ----
  void advance(std::int64_t ms);
  std::int64_t now() const { return clock_.now(); }
  // Earliest virtual time at which something happens; nullopt when fully idle.
  std::optional<std::int64_t> nextDeadline() const;
  // Time of frame tick n (n >= 1).
  static std::int64_t tickTime(std::int64_t n) { return (n * 1000 + 15) / 30; }

  TimerId setTimeout(const Owner& owner, std::int64_t ms, std::function<void()> fn) {
    return clock_.setTimeout(owner, ms, std::move(fn));
  }
  TimerId setInterval(const Owner& owner, std::int64_t ms, std::function<void()> fn) {
    return clock_.setInterval(owner, ms, std::move(fn));
  }
  void clearTimer(TimerId id) { clock_.clearTimer(id); }
  // Timers and tweens of `owner`.
  void cancelAll(const Owner& owner);
  Clock& clock() { return clock_; }

  // `owner` null: the target owns the tween.
  TweenId tween(DisplayObject& target, TweenTo to, std::int64_t durationMs, Ease ease = Ease::Out,
                std::function<void()> onComplete = {}, const Owner* owner = nullptr);
  void stopTween(TweenId id) { tweens_.stop(id); }
  Tweens& tweens() { return tweens_; }

  // ---- Drawing ----
  DrawList buildDrawList() const;
  // Fills `out`, reusing its storage.
  void buildDrawList(DrawList& out) const;
  // Changes whenever anything visible changes.
  std::uint64_t generation() const { return generation_; }
  void touch() { ++generation_; }

  // ---- Input, stage logical units ----
  void pointerMove(Point p);
  void pointerDown(Point p);
  void pointerUp(Point p);
  void pointerLeave();
  void pointerCancel();
  void textInput(std::string_view utf8);
  void keyDown(Key key);
  bool wantsHandCursor() const;
  // The pointer target at `p` (nullptr: none but the root).
  DisplayObject* hitTarget(Point p) const;
  Point pointer() const { return pointer_; }

  TextField* focus() const { return focus_.get(); }
  void setFocus(TextField* field);

  DisplayObject* dragged() const { return drag_.object.get(); }
  void startDrag(DisplayObject& object, bool lockCenter, std::optional<Rect> bounds);
  void stopDrag();

  // Listeners `owner` added anywhere in the tree.
  void removeAllListeners(const Owner* owner);

  // ---- Sound and text ----
  SoundPlayer& sound() { return sound_; }
  void setSoundBackend(std::shared_ptr<SoundBackend> backend) { sound_.setBackend(std::move(backend)); }
  void setTextRasterizer(std::shared_ptr<TextRasterizer> rasterizer);
  TextRasterizer* textRasterizer() const { return rasterizer_.get(); }

  // Destroys what was removed and not re-added; runs by itself after each stage call.
  void collectRemoved();

 private:
  struct DragState {
    Weak<DisplayObject> object;
    Point offset;  // object position minus pointer, parent space
    std::optional<Rect> bounds;
  };

  void frameTick();
  bool needsTicks() const;
  void dispatch(DisplayObject* target, EventType type, Point p);
  void moveDragged();
  void endDrag(bool notify);
  void updateHover(DisplayObject* target);

  Registry registry_;
  Clock clock_;
  Tweens tweens_;
  SoundPlayer sound_;
  std::shared_ptr<TextRasterizer> rasterizer_;
  std::unique_ptr<Container> root_;
  std::int64_t nextTick_ = 1;
  std::uint64_t generation_ = 1;
  mutable std::size_t lastDrawCount_ = 0;
  Point pointer_;
  bool pointerInside_ = false;
  Weak<DisplayObject> hover_;
  Weak<DisplayObject> press_;
  Weak<TextField> focus_;
  DragState drag_;
};

}  // namespace mv::stage
