#pragma once
// Child processes for the tests that run real programs: output on a pipe, a timed wait, and
// an Xvfb server of their own.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace mv::test {

using namespace std::chrono_literals;

inline bool onPath(const std::string& program) {
  const char* path = std::getenv("PATH");
  std::stringstream dirs(path ? path : "/usr/bin:/bin");
  for (std::string dir; std::getline(dirs, dir, ':');)
    if (!dir.empty() && access((dir + "/" + program).c_str(), X_OK) == 0) return true;
  return false;
}

// A child process with its stdout (and, on request, its stderr) on a pipe.
class Child {
 public:
  // `extraEnv` entries "NAME=value" replace inherited variables of that name; "-NAME" removes one.
  Child(std::vector<std::string> argv, std::vector<std::string> extraEnv = {}, int passFd = -1,
        bool withStderr = false) {
    int out[2];
    if (pipe(out) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    if (withStderr) posix_spawn_file_actions_adddup2(&actions, out[1], 2);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    (void)passFd;  // inherited as is: only the pipe ends are close-on-exec
    std::vector<std::string> env;
    for (const std::string& x : extraEnv)
      if (!x.starts_with("-")) env.push_back(x);
    auto named = [](const std::string& x, const std::string& name) {
      const std::string bare = x.starts_with("-") ? x.substr(1) + "=" : x.substr(0, x.find('=') + 1);
      return bare == name;
    };
    for (char** e = environ; *e; ++e) {
      const std::string var = *e;
      const std::string name = var.substr(0, var.find('=') + 1);
      if (std::none_of(extraEnv.begin(), extraEnv.end(), [&](const std::string& x) { return named(x, name); }))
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

  // Every line until the output ends, or until `timeout`.
  std::vector<std::string> lines(std::chrono::milliseconds timeout) {
    const auto end = std::chrono::steady_clock::now() + timeout;
    std::vector<std::string> out;
    while (true) {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
      if (left.count() <= 0) break;
      if (auto nl = buffer_.find('\n'); nl != std::string::npos) {
        out.push_back(buffer_.substr(0, nl));
        buffer_.erase(0, nl + 1);
        continue;
      }
      pollfd p{fd_, POLLIN, 0};
      if (poll(&p, 1, static_cast<int>(left.count())) <= 0) continue;
      char chunk[512];
      const ssize_t n = read(fd_, chunk, sizeof chunk);
      if (n <= 0) break;
      buffer_.append(chunk, static_cast<std::size_t>(n));
    }
    if (!buffer_.empty()) out.push_back(std::move(buffer_));
    buffer_.clear();
    return out;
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
inline std::string run(std::vector<std::string> argv, const std::string& display, int* status = nullptr) {
  Child c(std::move(argv), {"DISPLAY=" + display});
  std::string out, line;
  while (!(line = c.readLine(5s)).empty()) out += line + "\n";
  int s = c.wait(10s);
  if (status) *status = s;
  while (!out.empty() && out.back() == '\n') out.pop_back();
  return out;
}

struct Xvfb {
  std::unique_ptr<Child> server;
  std::string display;
};

// Starts Xvfb on a free display; it writes the display number once it accepts clients.
inline Xvfb startXvfb() {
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

}  // namespace mv::test
