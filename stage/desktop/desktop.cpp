/*
 * Shows a stage in an SDL window and feeds it mouse, touch and keyboard input. open() must succeed
 * first: it starts video, creates the window and settles on one of two ways to present, a
 * streaming texture or the window's own surface. run() then loops: it advances the stage clock,
 * updates the lifecycle, presents if the stage changed, and sleeps until an event or the next
 * deadline. Events pass through handle(), which turns positions into stage coordinates. The
 * window, renderer and input state shared by these steps live in Desktop::Sdl.
 */
#include "mv/desktop/desktop.hpp"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstring>
#include <filesystem>
#include <string>

#include "mv/desktop/display_start.hpp"
#include "mv/desktop/mixer_sound.hpp"
#include "mv/stage/software_renderer.hpp"
#include "mv/stage/trace.hpp"

namespace mv::desktop {

// Each axis scales on its own, so a stretched window still maps edge to edge: in a window twice
// the stage's width, x = 100 becomes 50. A window without area gives the default point instead of
// a division by zero.
stage::Point windowToStage(double x, double y, int windowWidth, int windowHeight) {
  if (windowWidth <= 0 || windowHeight <= 0) return {};
  return {x * stage::Stage::kWidth / windowWidth, y * stage::Stage::kHeight / windowHeight};
}

namespace {

// Whether the renderer SDL picked draws on the processor: its own software renderer, or OpenGL
// served by a software rasteriser (llvmpipe, softpipe, swrast), where a streaming texture only
// adds copies.
bool rendersInSoftware(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer, &info) != 0) return false;
  if (info.flags & SDL_RENDERER_SOFTWARE) return true;
  // The prefix also covers SDL's OpenGL ES renderers. Any other renderer without the software flag
  // counts as hardware.
  if (!info.name || std::strncmp(info.name, "opengl", 6) != 0) return false;
  using GetString = const unsigned char* (*)(unsigned);
  // Looked up through SDL, so the program need not link OpenGL itself. The query relies on the
  // context of the renderer just created.
  auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  constexpr unsigned kGlRenderer = 0x1F01;
  const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
  if (!name) return false;
  std::string lower(reinterpret_cast<const char*>(name));
  // The cast to unsigned char matters: tolower is undefined for negative values other than EOF.
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (const char* soft : {"llvmpipe", "softpipe", "swrast", "software"})
    if (lower.find(soft) != std::string::npos) return true;
  return false;
}

// Without a GPU device node OpenGL can only be a software rasteriser, so the window surface is
// chosen without paying for OpenGL's set-up first (a large part of the start-up on such machines).
bool noGpuDevice() {
#if defined(__linux__)
  std::error_code ec;
  // With the error code, a missing /dev/dri yields an empty range instead of an exception, and the
  // check below decides.
  for (const auto& e : std::filesystem::directory_iterator("/dev/dri", ec))
    if (e.path().filename().string().rfind("renderD", 0) == 0) return false;
  return !std::filesystem::exists("/dev/nvidia0", ec);
#else
  // Elsewhere a GPU is assumed, and "auto" relies on rendersInSoftware() after creating the
  // renderer.
  return false;
#endif
}

}  // namespace

void DesktopLifecycle::exit(int code) {
  // A code already set is kept: exit(3) followed by exit(5) leaves 3.
  if (!exitCode_) exitCode_ = code;
}

struct Desktop::Sdl {
  explicit Sdl(const WindowOptions& o) : renderer(o.surfaceWidth, o.surfaceHeight) {}
  // Releases in reverse order of creation: the texture must go before its renderer, the renderer
  // before the window, and the video subsystem last. The null checks let this run after an open()
  // that stopped halfway.
  ~Sdl() {
    if (hand) SDL_FreeCursor(hand);
    if (arrow) SDL_FreeCursor(arrow);
    if (texture) SDL_DestroyTexture(texture);
    if (sdlRenderer) SDL_DestroyRenderer(sdlRenderer);
    if (window) SDL_DestroyWindow(window);
    if (started) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  }

  bool started = false;
  SDL_Window* window = nullptr;
  SDL_Renderer* sdlRenderer = nullptr;
  SDL_Texture* texture = nullptr;
  SDL_Cursor* arrow = nullptr;
  SDL_Cursor* hand = nullptr;
  bool windowSurface = false;  // presenting through the window's own surface
  // The cursor and text input flags hold what SDL was last told, so it is called only on a change.
  bool handShown = false;
  bool textInput = false;
  bool mouseDown = false;
  bool focused = true;
  SDL_FingerID finger = -1;  // the one finger that drives the pointer
  bool haveFinger = false;
  stage::SoftwareRenderer renderer;
  stage::DrawList list;
  // The stage generation drawn last; run() redraws when the stage has moved past it.
  std::uint64_t shownGeneration = 0;
};

Desktop::Desktop(stage::Stage& stage, WindowOptions options)
    : stage_(stage), options_(std::move(options)), sdl_(std::make_unique<Sdl>(options_)) {}

// Defined here because the unique_ptr needs the complete Sdl type to delete it.
Desktop::~Desktop() = default;

// On failure, whatever was already created stays in sdl_ and is released by its destructor.
bool Desktop::open(std::string* error) {
  auto fail = [&](const char* what) {
    if (error) *error = std::string(what) + ": " + SDL_GetError();
    return false;
  };
  Sdl& s = *sdl_;
  if (!startVisibleVideo(error)) return false;
  s.started = true;
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  // Needs video running, since it asks for the display's usable area.
  const WindowSize size = fitWindowSize({options_.width, options_.height});
  s.window = SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                              size.width, size.height, SDL_WINDOW_RESIZABLE);
  if (!s.window) return fail("cannot open the window");
  keepMinimumSize(s.window);
  // "texture" forces a renderer, "auto" tries one only where a GPU may exist, and any other value
  // goes straight to the window surface.
  if (options_.present == "texture" || (options_.present == "auto" && !noGpuDevice())) {
    s.sdlRenderer = SDL_CreateRenderer(s.window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    // If no accelerated renderer with vsync can be had, any renderer SDL offers will do.
    if (!s.sdlRenderer) s.sdlRenderer = SDL_CreateRenderer(s.window, -1, 0);
    if (!s.sdlRenderer) return fail("cannot create a renderer");
    if (options_.present == "auto" && rendersInSoftware(s.sdlRenderer)) {
      // The renderer has to go before the window surface is requested: SDL does not allow both on
      // one window.
      SDL_DestroyRenderer(s.sdlRenderer);
      s.sdlRenderer = nullptr;
    }
  }
  if (!s.sdlRenderer) {
    s.windowSurface = useWindowSurface();
    if (!s.windowSurface) {
      stage::trace(std::string("desktop: no window surface (") + SDL_GetError() + "), presenting through a texture");
      s.sdlRenderer = SDL_CreateRenderer(s.window, -1, 0);
      if (!s.sdlRenderer) return fail("cannot create a renderer");
    }
  }
  if (s.sdlRenderer) {
    // The texture keeps the configured surface size, and SDL scales it to the window on each copy.
    // The window-surface path resizes the compositor instead.
    s.texture = SDL_CreateTexture(s.sdlRenderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                  options_.surfaceWidth, options_.surfaceHeight);
    if (!s.texture) return fail("cannot create the stage texture");
    // Plain copying: the frame replaces what is behind it and its alpha plays no part.
    SDL_SetTextureBlendMode(s.texture, SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(s.texture, SDL_ScaleModeLinear);
  }
  s.arrow = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
  s.hand = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
  // SDL may begin with text input on; turning it off matches textInput's initial false, which
  // updateTextInput() compares against.
  SDL_StopTextInput();
  if (options_.sound) stage_.setSoundBackend(openSoundBackend());
  if (!stage_.textRasterizer()) stage_.setTextRasterizer(stage::defaultTextRasterizer());
  return true;
}

void Desktop::pointer(std::string_view kind, stage::Point p) {
  // Noted ahead of the stage call, so inactivity is measured from this input. The observer below
  // runs after the stage has dealt with it.
  lifecycle_.noteInput(stage_.now());
  if (kind == "move") stage_.pointerMove(p);
  else if (kind == "down") stage_.pointerDown(p);
  else if (kind == "up") stage_.pointerUp(p);
  if (observer_) observer_(kind, p);
}

void Desktop::handle(const SDL_Event& e) {
  Sdl& s = *sdl_;
  int w = 0, h = 0;
  SDL_GetWindowSize(s.window, &w, &h);
  auto fromWindow = [&](int x, int y) { return windowToStage(x, y, w, h); };
  // SDL gives finger positions as fractions of the window, so 0.5 is the middle of the stage
  // whatever the window size.
  auto fromFinger = [&](float x, float y) { return stage::Point{x * stage::Stage::kWidth, y * stage::Stage::kHeight}; };
  switch (e.type) {
    case SDL_QUIT:
      // Closing the last window makes SDL send both its close event and SDL_QUIT. The check drops
      // the second if the first already led to an exit.
      if (!lifecycle_.exitRequested()) lifecycle_.raiseCloseRequested();
      break;
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_CLOSE:
          if (!lifecycle_.exitRequested()) lifecycle_.raiseCloseRequested();
          break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED:
          // The release may never reach an unfocused window, so a press in progress is cancelled.
          // Clearing the flags also makes a late release be ignored.
          if (s.mouseDown || s.haveFinger) {
            stage_.pointerCancel();
            s.mouseDown = s.haveFinger = false;
          }
          // Minimising also unfocuses: one notification for both.
          if (s.focused) {
            s.focused = false;
            lifecycle_.raiseFocusLost();
          }
          break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_RESTORED:
          if (!s.focused) {
            s.focused = true;
            lifecycle_.raiseFocusGained();
          }
          break;
        case SDL_WINDOWEVENT_LEAVE:
          // While the button is held, leaving the window does not end the drag.
          if (!s.mouseDown) stage_.pointerLeave();
          break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
          keepMinimumSize(s.window);
          // Shows the existing picture again. On the window-surface path a changed size still
          // causes a full redraw, in presentToWindowSurface().
          present(false);
          break;
        case SDL_WINDOWEVENT_EXPOSED:
          present(false);
          break;
        default:
          break;
      }
      break;
    case SDL_MOUSEMOTION:
      // SDL also turns touches into mouse events. Those are skipped here and in the button cases,
      // or each touch would reach the stage twice.
      if (e.motion.which != SDL_TOUCH_MOUSEID) pointer("move", fromWindow(e.motion.x, e.motion.y));
      break;
    case SDL_MOUSEBUTTONDOWN:
      if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT) {
        s.mouseDown = true;
        pointer("down", fromWindow(e.button.x, e.button.y));
      }
      break;
    case SDL_MOUSEBUTTONUP:
      // A release counts only after a press seen here that was not cancelled meanwhile.
      if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT && s.mouseDown) {
        s.mouseDown = false;
        pointer("up", fromWindow(e.button.x, e.button.y));
      }
      break;
    case SDL_FINGERDOWN:
      // Further fingers are ignored until the first one lifts.
      if (!s.haveFinger) {
        s.haveFinger = true;
        s.finger = e.tfinger.fingerId;
        const stage::Point p = fromFinger(e.tfinger.x, e.tfinger.y);
        // A finger has no hover, so the pointer is first moved to the spot and then pressed there.
        pointer("move", p);
        pointer("down", p);
      }
      break;
    case SDL_FINGERMOTION:
      if (s.haveFinger && e.tfinger.fingerId == s.finger) pointer("move", fromFinger(e.tfinger.x, e.tfinger.y));
      break;
    case SDL_FINGERUP:
      if (s.haveFinger && e.tfinger.fingerId == s.finger) {
        s.haveFinger = false;
        pointer("up", fromFinger(e.tfinger.x, e.tfinger.y));
      }
      break;
    case SDL_TEXTINPUT:
      lifecycle_.noteInput(stage_.now());
      stage_.textInput(e.text.text);
      break;
    case SDL_KEYDOWN: {
      // Every key press counts as activity, including keys that the stage is not told about.
      lifecycle_.noteInput(stage_.now());
      std::optional<stage::Key> key;
      switch (e.key.keysym.sym) {
        case SDLK_RETURN:
        case SDLK_KP_ENTER: key = stage::Key::Enter; break;
        case SDLK_BACKSPACE: key = stage::Key::Backspace; break;
        case SDLK_DELETE: key = stage::Key::Delete; break;
        case SDLK_LEFT: key = stage::Key::Left; break;
        case SDLK_RIGHT: key = stage::Key::Right; break;
        case SDLK_HOME: key = stage::Key::Home; break;
        case SDLK_END: key = stage::Key::End; break;
        case SDLK_ESCAPE: key = stage::Key::Escape; break;
        default: break;
      }
      if (key) stage_.keyDown(*key);
      break;
    }
    default:
      break;
  }
}

// Before open() has chosen, this also answers "texture".
std::string_view Desktop::presentPath() const { return sdl_->windowSurface ? "window-surface" : "texture"; }

bool Desktop::useWindowSurface() {
  Sdl& s = *sdl_;
  // The native framebuffer (X11 shared memory): by default SDL would back the window surface
  // with an OpenGL texture again.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_Surface* surface = SDL_GetWindowSurface(s.window);
  // presentToWindowSurface() steps four bytes per pixel, so other depths are refused and open()
  // falls back to a texture.
  if (!surface || surface->format->BytesPerPixel != 4) return false;
  // The compositor draws at the window's own size: nothing is stretched afterwards.
  s.renderer.resize(std::max(1, surface->w), std::max(1, surface->h));
  return true;
}

void Desktop::present(bool redraw) {
  Sdl& s = *sdl_;
  if (s.windowSurface) {
    presentToWindowSurface(redraw);
    return;
  }
  if (redraw) {
    stage_.buildDrawList(s.list);
    const auto& damage = s.renderer.render(s.list);
    // Nothing changed, so the picture already on screen stays.
    if (damage.empty()) return;
    const int w = s.renderer.width();
    // Many small rectangles upload as their bounding box.
    auto upload = [&](const stage::PixelRect& r) {
      SDL_Rect rect{r.x, r.y, r.width, r.height};
      // The source starts at the rectangle's first pixel while the pitch spans a full row: with w
      // = 100, x = 3 and y = 2, it starts at pixel 203.
      SDL_UpdateTexture(s.texture, &rect, s.renderer.pixels() + static_cast<std::ptrdiff_t>(r.y) * w + r.x, w * 4);
    };
    if (damage.size() <= 8) {
      for (const auto& r : damage) upload(r);
    } else {
      upload(boundingBox(damage));
    }
  }
  // The back buffer is not guaranteed to survive a present, so the whole texture is copied even
  // after a small upload.
  SDL_RenderClear(s.sdlRenderer);
  SDL_RenderCopy(s.sdlRenderer, s.texture, nullptr, nullptr);
  SDL_RenderPresent(s.sdlRenderer);
}

// Needs at least one rectangle, since the starting extremes would overflow the subtraction; both
// callers pass more than eight. {0, 0, 10, 10} and {20, 5, 5, 5} give {0, 0, 25, 10}.
stage::PixelRect Desktop::boundingBox(const std::vector<stage::PixelRect>& rects) {
  int x0 = INT_MAX, y0 = INT_MAX, x1 = INT_MIN, y1 = INT_MIN;
  for (const auto& r : rects) {
    x0 = std::min(x0, r.x);
    y0 = std::min(y0, r.y);
    x1 = std::max(x1, r.x + r.width);
    y1 = std::max(y1, r.y + r.height);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

void Desktop::presentToWindowSurface(bool redraw) {
  Sdl& s = *sdl_;
  SDL_Surface* surface = SDL_GetWindowSurface(s.window);  // a new one after a resize
  if (!surface) return;
  if (surface->w != s.renderer.width() || surface->h != s.renderer.height()) {
    s.renderer.resize(std::max(1, surface->w), std::max(1, surface->h));
    // The resized compositor has to draw again, even if the caller only wanted the old picture
    // shown.
    redraw = true;
  }
  std::vector<stage::PixelRect> damage;
  if (redraw) {
    stage_.buildDrawList(s.list);
    damage = s.renderer.render(s.list);
  }
  if (damage.empty()) {
    if (redraw) return;  // nothing changed
    damage.push_back({0, 0, s.renderer.width(), s.renderer.height()});  // exposed: show it all again
  }
  if (damage.size() > 8) damage = {boundingBox(damage)};
  if (SDL_MUSTLOCK(surface)) SDL_LockSurface(surface);
  const int w = s.renderer.width();
  std::vector<SDL_Rect> rects;
  for (const auto& r : damage) {
    // The compositor's premultiplied opaque ARGB is the window's XRGB8888 row for row.
    SDL_ConvertPixels(r.width, r.height, SDL_PIXELFORMAT_ARGB8888,
                      s.renderer.pixels() + static_cast<std::ptrdiff_t>(r.y) * w + r.x, w * 4,
                      surface->format->format,
                      static_cast<std::uint8_t*>(surface->pixels) + static_cast<std::ptrdiff_t>(r.y) * surface->pitch +
                          static_cast<std::ptrdiff_t>(r.x) * 4,
                      surface->pitch);
    rects.push_back({r.x, r.y, r.width, r.height});
  }
  // Unlocked before the update, as SDL must not be handed a locked surface.
  if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
  SDL_UpdateWindowSurfaceRects(s.window, rects.data(), static_cast<int>(rects.size()));
}

void Desktop::updateCursor() {
  Sdl& s = *sdl_;
  const bool hand = stage_.wantsHandCursor();
  if (hand == s.handShown) return;
  s.handShown = hand;
  SDL_SetCursor(hand ? s.hand : s.arrow);
}

void Desktop::updateTextInput() {
  Sdl& s = *sdl_;
  // Text input follows the stage's focus, so SDL delivers typed text only while something there
  // can receive it.
  const bool wanted = stage_.focus() != nullptr;
  if (wanted == s.textInput) return;
  s.textInput = wanted;
  if (wanted) SDL_StartTextInput();
  else SDL_StopTextInput();
}

int Desktop::run() {
  Sdl& s = *sdl_;
  if (!s.window) {
    stage::trace("desktop: run() before a successful open()");
    return 1;
  }
  // Longer gaps (a suspended machine, a debugger) do not replay every missed tick.
  constexpr std::int64_t kMaxStepMs = 1000;
  std::uint64_t last = SDL_GetTicks64();
  bool firstFrame = true;
  while (!lifecycle_.exitRequested()) {
    const std::uint64_t now = SDL_GetTicks64();
    const auto elapsed = static_cast<std::int64_t>(now - last);
    last = now;
    if (elapsed > 0) stage_.advance(std::min(elapsed, kMaxStepMs));
    lifecycle_.update(stage_.now());
    // The update may itself ask to exit, for which no further frame is drawn.
    if (lifecycle_.exitRequested()) break;

    // A minimised window draws nothing; it catches up when shown again.
    const bool hidden = (SDL_GetWindowFlags(s.window) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
    if (!hidden && (firstFrame || stage_.generation() != s.shownGeneration)) {
      // Stored before drawing, so a change made while presenting still differs and gets its own
      // frame.
      s.shownGeneration = stage_.generation();
      present(true);
      firstFrame = false;
    }
    updateCursor();
    updateTextInput();

    std::optional<std::int64_t> deadline = stage_.nextDeadline();
    if (auto idle = lifecycle_.inactivityDeadline()) deadline = deadline ? std::min(*deadline, *idle) : *idle;
    // Without a deadline, -1 waits for an event indefinitely. A deadline of 1050 at time 1000
    // waits 50 ms, and one already past becomes 0, which only polls.
    int timeout = -1;
    if (deadline) timeout = static_cast<int>(std::clamp<std::int64_t>(*deadline - stage_.now(), 0, INT_MAX));
    SDL_Event e;
    // After waking, the queue is emptied before the next frame, so a burst of mouse moves costs
    // one redraw instead of many.
    if (SDL_WaitEventTimeout(&e, timeout)) {
      handle(e);
      while (!lifecycle_.exitRequested() && SDL_PollEvent(&e)) handle(e);
    }
  }
  return lifecycle_.exitCode();
}

}  // namespace mv::desktop
