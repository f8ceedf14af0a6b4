/*
 * Starts SDL video on a display the user can see and works out window sizes. startVisibleVideo()
 * comes first, because fitWindowSize() asks SDL for the display's bounds; after it succeeds, the
 * caller owes SDL the matching subsystem quit. The size functions share one lower limit, half the
 * stage in each direction.
 */
#include "mv/desktop/display_start.hpp"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "mv/stage/stage.hpp"

namespace mv::desktop {

namespace {

// A variable that is set but empty counts as not set.
bool set(const char* variable) {
  const char* v = std::getenv(variable);
  return v && *v;
}

}  // namespace

bool startVisibleVideo(std::string* error) {
  auto fail = [&](std::string message) {
    if (error) *error = std::move(message);
    return false;
  };
  // An explicit choice is the user's, off-screen drivers included.
  if (set("SDL_VIDEODRIVER")) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0) return true;
    return fail(std::string("cannot start SDL video: ") + SDL_GetError());
  }
  // Only the drivers whose display is named are tried: probing the others prints their own
  // complaints and ends on the invisible fallback.
  struct Driver {
    const char* name;
    const char* variable;
  };
  std::vector<Driver> drivers;
  // With both variables set, X11 is tried first and Wayland only if that fails.
  if (set("DISPLAY")) drivers.push_back({"x11", "DISPLAY"});
  if (set("WAYLAND_DISPLAY")) drivers.push_back({"wayland", "WAYLAND_DISPLAY"});
  if (drivers.empty()) {
    return fail("no display to open the window on (DISPLAY and WAYLAND_DISPLAY are not set); "
                "--screenshot and mv-run work without one");
  }
  std::string reasons;
  for (const Driver& driver : drivers) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, driver.name);
    const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
    // Cleared after each try, so the forced driver does not linger for later starts.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, nullptr);
    if (started) return true;
    reasons += std::string(reasons.empty() ? "" : "; ") + driver.variable + "=" + std::getenv(driver.variable) +
               ": " + SDL_GetError();
  }
  return fail("no display answers, so no window can open (" + reasons + ")");
}

WindowSize minimumWindowSize() {
  return {static_cast<int>(stage::Stage::kWidth / 2), static_cast<int>(stage::Stage::kHeight / 2)};
}

void keepMinimumSize(SDL_Window* window) {
  const WindowSize least = minimumWindowSize();
  SDL_SetWindowMinimumSize(window, least.width, least.height);
  int w = 0, h = 0;
  SDL_GetWindowSize(window, &w, &h);
  // Only the side that is too small grows; the other keeps its size.
  if (w < least.width || h < least.height) SDL_SetWindowSize(window, std::max(w, least.width), std::max(h, least.height));
}

WindowSize fitWindowSize(WindowSize requested) {
  const WindowSize least = minimumWindowSize();
  WindowSize fit = requested;
  SDL_Rect usable{};
  // If the bounds cannot be read, the requested size stands.
  if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0) {
    fit.width = std::min(fit.width, usable.w);
    fit.height = std::min(fit.height, usable.h);
  }
  // Applied last, so the minimum wins even on a smaller display: with a minimum width of 400, a
  // usable width of 300 still gives 400.
  fit.width = std::max(fit.width, least.width);
  fit.height = std::max(fit.height, least.height);
  return fit;
}

}  // namespace mv::desktop
