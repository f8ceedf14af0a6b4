#pragma once
// The desktop front end: an SDL2 window showing the stage, mouse, touch and keyboard input, sound,
// and a frame loop that sleeps until the next timer or event. The stage is drawn by the software
// compositor into one streaming texture at twice the stage size, which SDL stretches to the window;
// where OpenGL itself runs in software (no GPU), the compositor draws at the window's size into
// the window's own surface instead and only the changed rectangles are sent to the screen.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "mv/stage/geometry.hpp"
#include "mv/stage/lifecycle.hpp"
#include "mv/stage/software_renderer.hpp"
#include "mv/stage/stage.hpp"

union SDL_Event;

namespace mv::desktop {

struct WindowOptions {
  int width = 1280, height = 768;
  std::string title = "Mirevault";
  int surfaceWidth = 1600, surfaceHeight = 960;  // compositor size, stretched to the window
  bool sound = true;                             // false: no audio device is opened
  // How frames reach the screen: "auto" (the window surface without a GPU, else the texture),
  // "texture" or "surface" (to compare the two).
  std::string present = "auto";
};

// A window point to stage units under the exact fit (x and y scaled apart).
stage::Point windowToStage(double x, double y, int windowWidth, int windowHeight);

class DesktopLifecycle : public stage::Lifecycle {
 public:
  void exit(int code = 0) override;
  bool exitRequested() const { return exitCode_.has_value(); }
  int exitCode() const { return exitCode_.value_or(0); }

 private:
  friend class Desktop;
  std::optional<int> exitCode_;
};

class Desktop {
 public:
  explicit Desktop(stage::Stage& stage, WindowOptions options = {});
  ~Desktop();
  Desktop(const Desktop&) = delete;
  Desktop& operator=(const Desktop&) = delete;

  // Opens the window, renderer and sound; false with `error` when SDL cannot.
  bool open(std::string* error);
  // Runs until the window closes, SIGTERM/SIGINT arrives or lifecycle().exit(); the exit code.
  int run();

  DesktopLifecycle& lifecycle() { return lifecycle_; }

  // Sees each pointer event as the stage receives it ("move", "down", "up"), in stage units.
  using InputObserver = std::function<void(std::string_view kind, stage::Point point)>;
  void setInputObserver(InputObserver observer) { observer_ = std::move(observer); }
  // "texture" or "window-surface", once open() succeeded.
  std::string_view presentPath() const;

 private:
  struct Sdl;
  void handle(const SDL_Event& event);
  void pointer(std::string_view kind, stage::Point p);
  void present(bool redraw);
  void presentToWindowSurface(bool redraw);
  bool useWindowSurface();
  static stage::PixelRect boundingBox(const std::vector<stage::PixelRect>& rects);
  void updateCursor();
  void updateTextInput();

  stage::Stage& stage_;
  WindowOptions options_;
  DesktopLifecycle lifecycle_;
  InputObserver observer_;
  std::unique_ptr<Sdl> sdl_;
};

}  // namespace mv::desktop
