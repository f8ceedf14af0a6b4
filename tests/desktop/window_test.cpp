// Starts a real SDL window under Xvfb, resizes it to a shape unlike the stage's and clicks it
// with real X pointer events; the stage must receive each click at the exact-fit point.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

using namespace std::chrono_literals;

bool onPath(const std::string& program) {
  const char* path = std::getenv("PATH");
  std::stringstream dirs(path ? path : "/usr/bin:/bin");
  for (std::string dir; std::getline(dirs, dir, ':');)
    if (!dir.empty() && access((dir + "/" + program).c_str(), X_OK) == 0) return true;
  return false;
}

// A child process with its stdout on a pipe.
class Child {
 public:
  Child(std::vector<std::string> argv, std::vector<std::string> extraEnv = {}, int passFd = -1) {
    int out[2];
    if (pipe(out) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    (void)passFd;  // inherited as is: only the pipe ends are close-on-exec
    std::vector<std::string> env = extraEnv;  // these replace inherited variables of the same name
    for (char** e = environ; *e; ++e) {
      const std::string var = *e;
      const std::string name = var.substr(0, var.find('=') + 1);
      if (std::none_of(extraEnv.begin(), extraEnv.end(), [&](const std::string& x) { return x.starts_with(name); }))
        env.push_back(var);
    }
    std::vector<char*> args, envp;
    for (auto& a : argv) args.push_back(a.data());
    args.push_back(nullptr);
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    if (posix_spawnp(&pid_, args[0], &actions, nullptr, args.data(), envp.data()) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    fd_ = out[0];
  }
  ~Child() {
    if (pid_ > 0 && !reaped_) {
      kill(pid_, SIGTERM);  // lets Xvfb remove its lock file
      if (wait(2s) < 0) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
      }
    }
    if (fd_ >= 0) close(fd_);
  }
  pid_t pid() const { return pid_; }

  // The next line of output, or "" after `timeout`.
  std::string readLine(std::chrono::milliseconds timeout) {
    const auto end = std::chrono::steady_clock::now() + timeout;
    while (true) {
      if (auto nl = buffer_.find('\n'); nl != std::string::npos) {
        std::string line = buffer_.substr(0, nl);
        buffer_.erase(0, nl + 1);
        return line;
      }
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
      if (left.count() <= 0) return "";
      pollfd p{fd_, POLLIN, 0};
      if (poll(&p, 1, static_cast<int>(left.count())) <= 0) continue;
      char chunk[512];
      const ssize_t n = read(fd_, chunk, sizeof chunk);
      if (n <= 0) return "";
      buffer_.append(chunk, static_cast<std::size_t>(n));
    }
  }

  // Exit status, or -1 if it did not end within `timeout`.
  int wait(std::chrono::milliseconds timeout) {
    const auto end = std::chrono::steady_clock::now() + timeout;
    while (std::chrono::steady_clock::now() < end) {
      int status = 0;
      if (waitpid(pid_, &status, WNOHANG) == pid_) {
        reaped_ = true;
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
      }
      std::this_thread::sleep_for(20ms);
    }
    return -1;
  }

 private:
  pid_t pid_ = -1;
  int fd_ = -1;
  bool reaped_ = false;
  std::string buffer_;
};

// Runs a command to its end; its output, trimmed.
std::string run(std::vector<std::string> argv, const std::string& display, int* status = nullptr) {
  Child c(std::move(argv), {"DISPLAY=" + display});
  std::string out, line;
  while (!(line = c.readLine(5s)).empty()) out += line + "\n";
  int s = c.wait(10s);
  if (status) *status = s;
  while (!out.empty() && out.back() == '\n') out.pop_back();
  return out;
}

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

struct Xvfb {
  std::unique_ptr<Child> server;
  std::string display;
};

// Starts Xvfb on a free display; it writes the display number once it accepts clients.
Xvfb startXvfb() {
  Xvfb x;
  int ready[2];
  if (pipe(ready) != 0) return x;
  x.server = std::make_unique<Child>(std::vector<std::string>{"Xvfb", "-displayfd", std::to_string(ready[1]), "-screen",
                                                              "0", "1600x1200x24", "-nolisten", "tcp"},
                                     std::vector<std::string>{}, ready[1]);
  close(ready[1]);
  pollfd p{ready[0], POLLIN, 0};
  char buf[32] = {};
  if (poll(&p, 1, 15000) > 0) {
    const ssize_t n = read(ready[0], buf, sizeof buf - 1);
    if (n > 0) x.display = ":" + std::string(buf, static_cast<std::size_t>(n - (buf[n - 1] == '\n')));
  }
  close(ready[0]);
  return x;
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
