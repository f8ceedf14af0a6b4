// The desktop program as a player starts it: without a display, without a sound device, at
// sizes that do not fit, and for a screenshot beside a player's own save.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "child_process.hpp"

namespace {

namespace fs = std::filesystem;
using namespace mv::test;
using namespace std::chrono_literals;

std::string joined(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& l : lines) out += l + "\n";
  return out;
}

std::string contents(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// A folder of its own per test, removed afterwards.
class ProgramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "mv-program-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dir = pattern;
  }
  void TearDown() override { fs::remove_all(dir); }

  // The variables every run gets: sound and data away from the machine's own.
  std::vector<std::string> env(std::vector<std::string> more = {}) const {
    std::vector<std::string> e = {"XDG_DATA_HOME=" + (dir / "xdg").string(), "HOME=" + (dir / "home").string(),
                                  "TMPDIR=" + (dir / "tmp").string()};
    // Under the sanitizers: SDL unloads its X11 driver libraries before the leak check.
    const char* lsan = std::getenv("LSAN_OPTIONS");
    e.push_back(std::string("LSAN_OPTIONS=") + (lsan && *lsan ? std::string(lsan) + ":" : "") + "detect_leaks=0");
    e.insert(e.end(), more.begin(), more.end());
    return e;
  }

  fs::path dir;
};

TEST_F(ProgramTest, WithoutADisplayItSaysSoInOneLineAndStops) {
  const struct {
    const char* name;
    std::vector<std::string> env;
  } cases[] = {
      {"no display named", {"-DISPLAY", "-WAYLAND_DISPLAY", "-SDL_VIDEODRIVER"}},
      {"a display nobody serves", {"DISPLAY=:4242", "-WAYLAND_DISPLAY", "-SDL_VIDEODRIVER"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path data = dir / "data";
    Child program({MV_PROGRAM, "--data-dir", data.string()}, env(c.env), -1, true);
    const std::vector<std::string> out = program.lines(30s);
    const int status = program.wait(10s);
    EXPECT_GT(status, 0) << "it must stop with an error, not run on";
    ASSERT_EQ(out.size(), 1u) << joined(out);
    EXPECT_NE(out[0].find("display"), std::string::npos) << out[0];
    EXPECT_FALSE(fs::exists(data)) << "nothing is written without a window";
  }
}

TEST_F(ProgramTest, AScreenshotLeavesThePlayersSaveAloneAndTakesTheSize) {
  const fs::path own = dir / "xdg" / "mirevault";
  fs::create_directories(own);
  fs::create_directories(dir / "tmp");
  const std::string saveBytes = "the player's own save";
  std::ofstream(own / "mireVault.conf", std::ios::binary) << saveBytes;

  // Without a display: the headless path needs none.
  const fs::path shot = dir / "title.png";
  Child program({MV_PROGRAM, "--screenshot", shot.string(), "--size", "400x240", "--after-ms", "100"},
                env({"-DISPLAY", "-WAYLAND_DISPLAY"}), -1, true);
  const std::vector<std::string> out = program.lines(60s);
  ASSERT_EQ(program.wait(10s), 0) << joined(out);
  const std::string png = contents(shot);
  ASSERT_GE(png.size(), 24u);
  auto be32 = [&](std::size_t at) {
    std::uint32_t v = 0;
    for (std::size_t i = at; i < at + 4; ++i) v = (v << 8) | static_cast<unsigned char>(png[i]);
    return v;
  };
  EXPECT_EQ(be32(16), 400u);
  EXPECT_EQ(be32(20), 240u);
  EXPECT_EQ(contents(own / "mireVault.conf"), saveBytes);
  EXPECT_EQ(std::distance(fs::directory_iterator(own), {}), 1) << "nothing added beside the save";
  EXPECT_TRUE(fs::is_empty(dir / "tmp")) << "the temporary data folder is removed";

  // A data folder that is asked for is the one used.
  const fs::path given = dir / "given";
  Child withData({MV_PROGRAM, "--screenshot", shot.string(), "--data-dir", given.string()},
                 env({"-DISPLAY", "-WAYLAND_DISPLAY"}), -1, true);
  withData.lines(60s);
  ASSERT_EQ(withData.wait(10s), 0);
  EXPECT_TRUE(fs::exists(given / "mireVault.conf"));
  EXPECT_EQ(contents(own / "mireVault.conf"), saveBytes);
}

// A program running in a window of its own Xvfb; stopped with SIGTERM, as a desktop session ends it.
class WindowRun {
 public:
  WindowRun(const Xvfb& x, std::vector<std::string> args, std::vector<std::string> env)
      : display_(x.display), program_(std::move(args), std::move(env), -1, true) {
    for (int i = 0; i < 300 && window_.empty(); ++i) {
      window_ = run({"xdotool", "search", "--name", "^Mirevault$"}, display_);
      if (window_.empty()) std::this_thread::sleep_for(100ms);
    }
    window_ = window_.substr(0, window_.find('\n'));
  }
  const std::string& window() const { return window_; }
  std::string size() {
    const std::string g = run({"xdotool", "getwindowgeometry", window_}, display_);
    const auto at = g.find("Geometry: ");
    return at == std::string::npos ? g : g.substr(at + 10);
  }
  // Stops the program; its whole output and its exit status.
  std::vector<std::string> stop(int* status) {
    kill(program_.pid(), SIGTERM);
    std::vector<std::string> out = program_.lines(20s);
    *status = program_.wait(10s);
    return out;
  }

 private:
  std::string display_;
  Child program_;
  std::string window_;
};

TEST_F(ProgramTest, WithoutASoundDeviceOneLineSaysSoundIsOff) {
  if (!onPath("Xvfb")) GTEST_SKIP() << "Xvfb is not installed";
  Xvfb x = startXvfb();
  ASSERT_FALSE(x.display.empty()) << "Xvfb did not start";
  fs::create_directories(dir / "run");
  // No sound server to reach and no ALSA card of that number: the device search fails.
  WindowRun w(x, {MV_PROGRAM, "--data-dir", (dir / "data").string()},
              env({"DISPLAY=" + x.display, "-SDL_AUDIODRIVER", "ALSA_CARD=99", "PULSE_SERVER=unix:/nonexistent",
                   "XDG_RUNTIME_DIR=" + (dir / "run").string()}));
  ASSERT_FALSE(w.window().empty()) << "the window never appeared";
  int status = -1;
  const std::vector<std::string> out = w.stop(&status);
  EXPECT_EQ(status, 0);
  ASSERT_EQ(out.size(), 1u) << joined(out);
  EXPECT_NE(out[0].find("sound: off, no audio device was found"), std::string::npos) << out[0];
}

TEST_F(ProgramTest, TheWindowFitsTheDisplayAndKeepsHalfTheStage) {
  if (!onPath("Xvfb")) GTEST_SKIP() << "Xvfb is not installed";
  ASSERT_TRUE(onPath("xdotool")) << "xdotool is needed to read the window";
  Xvfb x = startXvfb();  // a 1600 x 1200 screen
  ASSERT_FALSE(x.display.empty()) << "Xvfb did not start";
  const struct {
    const char* asked;
    const char* opened;
  } cases[] = {{"5000x3000", "1600x1200"}, {"120x80", "400x240"}, {"900x500", "900x500"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.asked);
    WindowRun w(x, {MV_PROGRAM, "--no-sound", "--size", c.asked, "--data-dir", (dir / "data").string()},
                env({"DISPLAY=" + x.display}));
    ASSERT_FALSE(w.window().empty()) << "the window never appeared";
    EXPECT_EQ(w.size(), c.opened);
    if (std::string(c.asked) == "900x500") {
      // Made smaller than half the stage (no window manager here enforces the hint).
      run({"xdotool", "windowsize", w.window(), "100", "50"}, x.display);
      std::string now;
      for (int i = 0; i < 50 && (now = w.size()) != "400x240"; ++i) std::this_thread::sleep_for(100ms);
      EXPECT_EQ(now, "400x240");
    }
    int status = -1;
    w.stop(&status);
    EXPECT_EQ(status, 0);
  }
}

}  // namespace
