#pragma once
// The headless driver: a Stage on a virtual clock with the software renderer and a recording
// sound backend, played in the player's words. Objects are named by dot-separated instance
// paths: "gameMc.zoom5", "TotalLevel.nextBtn", "gameMc.invent.slot3". The first name is a child
// of the top of the stage or, failing that, the shallowest object of that name anywhere (first in
// child order); the rest are children, strictly. "[n]" picks the n-th child (0-based, bottom
// first) where a child has no name: "menu.[2]".
//
// Actions that cannot be done as asked (no such object, hidden, covered, not taking input)
// throw DriverError with a message naming the path and why.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "mv/stage/events.hpp"
#include "mv/stage/geometry.hpp"
#include "mv/stage/image.hpp"
#include "mv/stage/sound.hpp"

namespace mv::stage {
class HeadlessLifecycle;
class Stage;
class DisplayObject;
class Clip;
class Library;
class SoftwareRenderer;
}  // namespace mv::stage

namespace mv::testing {

class DriverError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct DriverOptions {
  std::filesystem::path dataDir;  // empty: a new temporary folder, removed with the driver
  std::filesystem::path shotDir;  // relative shot files land here; empty: the working folder
  int shotWidth = 1600;
  int shotHeight = 960;
  int dragSteps = 8;              // pointer moves between press and release of a drag
};

class Driver {
 public:
  // Fills the stage: adds the root content and may return an object (an application) that the
  // driver keeps alive until it stops or restarts. The hub provides one of these.
  using Setup = std::function<std::shared_ptr<void>(Driver&)>;

  explicit Driver(DriverOptions options = {});
  ~Driver();
  Driver(const Driver&) = delete;
  Driver& operator=(const Driver&) = delete;

  // ---- What it plays against
  // A fresh stage at time 0, then `setup`. Whatever a previous setup built is destroyed first.
  void start(Setup setup);
  // Destroys everything and runs the last setup again on a fresh stage; the data folder stays.
  void restart();
  // Shorthands for start(): a given object as the stage's only child, or a library symbol.
  void start(std::unique_ptr<stage::DisplayObject> root);
  void startSymbol(std::shared_ptr<stage::Library> library, const std::string& symbol);
  // Loads a pack file; throws DriverError with the loader's message on a bad pack.
  static std::shared_ptr<stage::Library> loadPack(const std::filesystem::path& file);

  stage::Stage& stage();
  const stage::Stage& stage() const;
  const std::filesystem::path& dataDir() const { return dataDir_; }
  const DriverOptions& options() const { return options_; }
  stage::RecordingSoundBackend& soundBackend() { return *sound_; }
  // Inactivity, focus and close notifications: the application subscribes, tests raise them.
  // Input through the driver counts as activity; advance() raises inactivity on time.
  stage::HeadlessLifecycle& lifecycle();

  // ---- Finding objects
  stage::DisplayObject* find(std::string_view path) const;
  // Throws naming the path, the first part that is missing and the children that do exist.
  stage::DisplayObject& get(std::string_view path) const;
  stage::Clip& clip(std::string_view path) const;  // throws when the object is not a clip
  bool exists(std::string_view path) const { return find(path) != nullptr; }
  // The path by which find() reaches `object`.
  std::string pathOf(const stage::DisplayObject& object) const;

  // ---- Pointer and keyboard (stage units, 800 x 480)
  void move(stage::Point p);
  void press(stage::Point p);
  void release(stage::Point p);
  void tap(stage::Point p);                  // move, press, release at p
  void move(std::string_view path);
  void press(std::string_view path);
  void release(std::string_view path);
  void release();                            // where the pointer is
  void tap(std::string_view path);
  // Press on `from`, move in steps, release over `to`: at a point of `to` where nothing but what
  // is dragged lies above it. Fails before pressing when every such point is covered.
  void drag(std::string_view from, std::string_view to);
  void drag(std::string_view from, stage::Point to);
  void leave();                              // the pointer leaves the stage
  void type(std::string_view utf8);
  void key(std::string_view name);           // "enter", "backspace", ...
  void key(stage::Key key);
  stage::Point pointer() const { return pointer_; }
  // A stage point where `path` would receive the pointer (its own pixels or hit shape, not
  // covered by anything above). Throws why there is none.
  stage::Point tapPoint(std::string_view path) const;
  // The object the pointer would be dispatched to at `p` (null over the bare stage).
  stage::DisplayObject* targetAt(stage::Point p) const;

  // ---- Time
  void advance(std::int64_t ms);
  // To the n-th frame tick from now: exactly n ticks run (ticks fall on round(k * 1000 / 30) ms).
  void frames(int n);
  std::int64_t now() const;

  // ---- Reading
  int currentFrame(std::string_view path) const;
  std::string currentLabel(std::string_view path) const;
  int totalFrames(std::string_view path) const;
  // The object and every ancestor visible (what the player could see).
  bool visible(std::string_view path) const;
  double x(std::string_view path) const;     // in its parent, as the code sets it
  double y(std::string_view path) const;
  stage::Rect bounds(std::string_view path) const;  // stage space
  std::string text(std::string_view path) const;    // throws when it is not a text field
  const std::vector<stage::RecordingSoundBackend::Played>& sounds() const { return sound_->played; }
  int soundCount(std::string_view name) const;

  // ---- Pictures
  // The stage drawn at width x height (0 = the shot size).
  stage::Image render(int width = 0, int height = 0);
  // Writes a PNG; a relative file lands in shotDir. Returns the path written.
  std::filesystem::path shot(const std::filesystem::path& file, int width = 0, int height = 0);
  // 0xAARRGGBB (premultiplied) at a stage point of the frame drawn at the shot size.
  std::uint32_t pixel(stage::Point p);

 private:
  void stop();
  void createStage();
  stage::DisplayObject* resolve(std::string_view path, std::string& why) const;
  stage::Point dropPoint(std::string_view to, const stage::DisplayObject& dragged) const;
  void dragAlong(stage::Point from, stage::Point to);
  std::string describe(const stage::DisplayObject* object) const;

  DriverOptions options_;
  std::filesystem::path dataDir_;
  bool ownsDataDir_ = false;
  std::shared_ptr<stage::RecordingSoundBackend> sound_;
  std::unique_ptr<stage::HeadlessLifecycle> lifecycle_;
  std::unique_ptr<stage::Stage> stage_;
  std::unique_ptr<stage::SoftwareRenderer> renderer_;
  std::shared_ptr<void> app_;
  Setup setup_;
  stage::Point pointer_{-1, -1};
  bool pressed_ = false;
};

}  // namespace mv::testing
