// A desktop window on an empty stage that reports, one line each on stdout, what the stage
// receives: "ready PRESENT" (how frames reach the screen), "down X Y" and "up X Y" in stage
// units, "close" on a close request.
// With --touch it first queues one finger tap at (0.25, 0.75) of the window, and the mouse
// events SDL would synthesise from it, which the stage must not see twice.
#include <SDL.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "mv/desktop/desktop.hpp"
#include "mv/stage/stage.hpp"

using namespace mv;

int main(int argc, char** argv) {
  stage::Stage stage;
  desktop::WindowOptions options;
  options.title = "Mirevault probe";
  options.sound = false;
  desktop::Desktop app(stage, options);
  std::string error;
  if (!app.open(&error)) {
    std::fprintf(stderr, "probe: %s\n", error.c_str());
    return 1;
  }
  auto report = [](const char* kind) {
    return [kind](stage::Event& e) {
      std::printf("%s %.3f %.3f\n", kind, e.stagePoint.x, e.stagePoint.y);
      std::fflush(stdout);
    };
  };
  stage.root().addListener(stage::EventType::PointerDown, nullptr, stage::HandlerKey::named("down"), report("down"));
  stage.root().addListener(stage::EventType::PointerUp, nullptr, stage::HandlerKey::named("up"), report("up"));
  app.lifecycle().handlers().closeRequested = [] {
    std::puts("close");
    std::fflush(stdout);
  };
  if (argc > 1 && std::strcmp(argv[1], "--touch") == 0) {
    for (Uint32 type : {SDL_FINGERDOWN, SDL_MOUSEBUTTONDOWN, SDL_FINGERUP, SDL_MOUSEBUTTONUP}) {
      SDL_Event e{};
      e.type = type;
      if (type == SDL_FINGERDOWN || type == SDL_FINGERUP) {
        e.tfinger.fingerId = 7;
        e.tfinger.x = 0.25f;
        e.tfinger.y = 0.75f;
      } else {
        e.button.which = SDL_TOUCH_MOUSEID;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = 10;
        e.button.y = 10;
      }
      SDL_PushEvent(&e);
    }
  }
  std::printf("ready %s\n", std::string(app.presentPath()).c_str());
  std::fflush(stdout);
  return app.run();
}
