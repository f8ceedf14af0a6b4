// Opens the desktop window on a stage like the hub's title (its full-screen background and the
// play button) with one picture crossing it every frame, for a few seconds per present path, and
// prints the process's CPU time per frame for each, beside a memcpy of the frame (the anchor).
//   xvfb-run -s "-screen 0 1400x900x24" build/bin/present_bench [seconds]
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "mv/desktop/desktop.hpp"
#include "mv/stage/library.hpp"
#include "mv/stage/picture.hpp"
#include "mv/stage/stage.hpp"

using namespace mv;

namespace {

double cpuSeconds() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
         static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

struct Result {
  std::string path;
  double openMs = 0;  // the window, its renderer and the choice of path
  double cpuPerFrameMs = 0;
  int frames = 0;
};

Result measure(const std::shared_ptr<stage::Library>& hub, const char* present, int seconds) {
  stage::Stage s;
  desktop::WindowOptions options;
  options.title = "Mirevault present bench";
  options.sound = false;
  options.present = present;
  desktop::Desktop app(s, options);
  std::string error;
  const auto opening = std::chrono::steady_clock::now();
  const bool opened = app.open(&error);
  const double openMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - opening).count();
  if (!opened) {
    std::fprintf(stderr, "present_bench: %s\n", error.c_str());
    std::exit(1);
  }
  for (const char* name : {"title-background", "title-logo"})
    if (auto img = hub->picture(name)) s.root().addChild(std::make_unique<stage::Picture>(img));
  auto* mover = s.root().addChild(std::make_unique<stage::Picture>(hub->picture("title-logo")));
  int frames = 0;
  double startCpu = 0;
  stage::Owner owner;
  s.root().addListener(stage::EventType::EnterFrame, &owner, stage::HandlerKey::named("move"), [&](stage::Event&) {
    if (frames++ == 30) startCpu = cpuSeconds();  // after the window has settled
    mover->setX((frames * 6) % 700);
    if (frames == 30 + seconds * 30) app.lifecycle().exit(0);
  });
  app.run();
  return {std::string(app.presentPath()), openMs, (cpuSeconds() - startCpu) * 1000 / (seconds * 30), seconds * 30};
}

}  // namespace

int main(int argc, char** argv) {
  const int seconds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 4;
  auto hub = stage::Library::fromPackFile(MV_HUB_PACK);
  if (!hub) {
    std::fprintf(stderr, "%s\n", hub.error().message().c_str());
    return 1;
  }
  std::vector<std::uint32_t> a(1600 * 960, 1), b(a.size());
  auto t = std::chrono::steady_clock::now();
  for (int i = 0; i < 50; ++i) std::memcpy(b.data(), a.data(), a.size() * 4);
  const double memcpyMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t).count() / 50;
  std::printf("present paths, one picture crossing a hub screen, %d s each (anchor: memcpy of a 1600 x 960 frame %.3f ms)\n",
              seconds, memcpyMs);
  for (const char* present : {"auto", "texture", "surface"}) {
    Result r = measure(*hub, present, seconds);
    std::printf("  %-8s -> %-15s %6.2f ms CPU a frame over %d frames, window opened in %.0f ms\n", present,
                r.path.c_str(), r.cpuPerFrameMs, r.frames, r.openMs);
  }
  return 0;
}
