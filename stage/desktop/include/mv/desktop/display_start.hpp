#pragma once
// Start-up checks of the desktop window: a display the player can see, and a first window size
// that fits it.
#include <string>

struct SDL_Window;

namespace mv::desktop {

// Starts SDL's video on a driver that shows a visible window: X11 when DISPLAY is set, Wayland
// when WAYLAND_DISPLAY is, or the driver SDL_VIDEODRIVER names. SDL on its own falls back to an
// invisible off-screen window; here that is an error. False with a one-line `error`.
bool startVisibleVideo(std::string* error);

struct WindowSize {
  int width = 0, height = 0;
};

// The smallest window: the stage at half size.
WindowSize minimumWindowSize();

// Sets the minimum as the window manager's hint, and gives a window made smaller anyway (no
// window manager, or one that ignores the hint) its minimum back.
void keepMinimumSize(SDL_Window* window);

// The requested first size, at least the minimum and at most the usable area of the display
// (when SDL can tell it).
WindowSize fitWindowSize(WindowSize requested);

}  // namespace mv::desktop
