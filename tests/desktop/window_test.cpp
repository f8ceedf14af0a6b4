// Starts a real SDL window under Xvfb, resizes it to a shape unlike the stage's and clicks it
// with real X pointer events; the stage must receive each click at the exact-fit point.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "child_process.hpp"

namespace {

using namespace mv::test;
using namespace std::chrono_literals;

// Processor time (user + system) of a process, in seconds.
double cpuSeconds(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
  std::string stat((std::istreambuf_iterator<char>(in)), {});
  std::istringstream fields(stat.substr(stat.rfind(')') + 2));
  std::string f;
  long values[13] = {};
  for (int i = 0; i < 13 && fields >> f; ++i) values[i] = std::atol(f.c_str());
  // After the command name: state is field 3, utime 14 and stime 15.
  return static_cast<double>(values[11] + values[12]) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

TEST(Window, TouchAndRealClicksReachTheStageThroughTheExactFit) {
  if (!onPath("Xvfb")) GTEST_SKIP() << "Xvfb is not installed";
  ASSERT_TRUE(onPath("xdotool")) << "xdotool is needed to drive the window";
  Xvfb x = startXvfb();
  ASSERT_FALSE(x.display.empty()) << "Xvfb did not start";

  std::vector<std::string> env = {"DISPLAY=" + x.display, "SDL_AUDIODRIVER=dummy"};
  // Under the sanitizers: SDL unloads the X11 and GL driver libraries before the leak check, so
  // what they keep until exit cannot even be attributed. Memory errors are still caught.
  const char* lsan = std::getenv("LSAN_OPTIONS");
  env.push_back(std::string("LSAN_OPTIONS=") + (lsan && *lsan ? std::string(lsan) + ":" : "") + "detect_leaks=0");
  Child probe({MV_WINDOW_PROBE, "--touch"}, env);
  // Xvfb has no GPU: OpenGL would be a software rasteriser, so frames go through the window surface.
  ASSERT_EQ(probe.readLine(20s), "ready window-surface");

  // The finger's normalised position, once; not again from SDL's mouse emulation.
  EXPECT_EQ(probe.readLine(5s), "down 200.000 360.000");
  EXPECT_EQ(probe.readLine(5s), "up 200.000 360.000");

  std::string window;
  for (int i = 0; i < 100 && window.empty(); ++i) {
    window = run({"xdotool", "search", "--name", "^Mirevault probe$"}, x.display);
    if (window.empty()) std::this_thread::sleep_for(100ms);
  }
  ASSERT_FALSE(window.empty()) << "the window never appeared";
  window = window.substr(0, window.find('\n'));

  // 1000 x 300: x is stretched by 1.25, y squeezed to 0.625.
  run({"xdotool", "windowsize", window, "1000", "300"}, x.display);
  std::string geometry;
  for (int i = 0; i < 100; ++i) {
    geometry = run({"xdotool", "getwindowgeometry", window}, x.display);
    if (geometry.find("1000x300") != std::string::npos) break;
    std::this_thread::sleep_for(50ms);
  }
  ASSERT_NE(geometry.find("1000x300"), std::string::npos) << geometry;
  std::this_thread::sleep_for(300ms);

  struct Click {
    int wx, wy;
    double sx, sy;
  };
  for (Click c : {Click{500, 150, 400, 240}, Click{100, 30, 80, 48}, Click{900, 270, 720, 432}, Click{0, 0, 0, 0}}) {
    SCOPED_TRACE("window pixel " + std::to_string(c.wx) + ", " + std::to_string(c.wy));
    int status = 0;
    run({"xdotool", "mousemove", "--window", window, std::to_string(c.wx), std::to_string(c.wy), "click", "1"},
        x.display, &status);
    ASSERT_EQ(status, 0);
    for (const char* kind : {"down", "up"}) {
      std::istringstream line(probe.readLine(5s));
      std::string got;
      double px = -1, py = -1;
      line >> got >> px >> py;
      EXPECT_EQ(got, kind);
      EXPECT_NEAR(px, c.sx, 0.01);
      EXPECT_NEAR(py, c.sy, 0.01);
    }
  }

  // Nothing moves on the stage: the loop must sleep, not spin.
  const double before = cpuSeconds(probe.pid());
  std::this_thread::sleep_for(2s);
  EXPECT_LT(cpuSeconds(probe.pid()) - before, 0.1) << "the idle window uses the processor";

  // SIGTERM is a close request: the application hears it, then exits cleanly.
  kill(probe.pid(), SIGTERM);
  EXPECT_EQ(probe.readLine(5s), "close");
  EXPECT_EQ(probe.wait(10s), 0);
}

}  // namespace
