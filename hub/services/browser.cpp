/*
 * Checks a web address and hands it to xdg-open as a child process. open() filters through
 * isWebAddress(), and an accepted address goes on to the virtual run() as an argument vector. The
 * desktop run() keeps the pid of each child it starts, so that a later call can reap it.
 */
#include "mv/hub/services/browser.hpp"

#include <spawn.h>
#include <sys/types.h>
#include <sys/wait.h>

#include <cctype>
#include <string>

#include "mv/stage/trace.hpp"

extern char** environ;

namespace mv::hub::services {

namespace {

// Only `s` is lowered, so `prefix` must be given in lower case.
bool startsWithNoCase(std::string_view s, std::string_view prefix) {
  if (s.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
  return true;
}

}  // namespace

bool isWebAddress(std::string_view url) {
  std::size_t rest = 0;
  if (startsWithNoCase(url, "https://")) rest = 8;
  else if (startsWithNoCase(url, "http://")) rest = 7;
  else return false;
  if (url.size() <= rest || url[rest] == '/') return false;
  for (char c : url) {
    auto u = static_cast<unsigned char>(c);
    // Without the unsigned cast, UTF-8 bytes could be negative and count as control characters.
    if (u <= 0x20 || u == 0x7f) return false;
  }
  return true;
}

std::vector<std::string> BrowserOpener::command(std::string_view url) {
  return {"xdg-open", std::string(url)};
}

bool BrowserOpener::open(std::string_view url) {
  if (!isWebAddress(url)) {
    stage::trace("browser: refused to open '" + std::string(url) + "': not an http(s) address");
    return false;
  }
  return run(command(url));
}

// waitpid gives 0 for a child still running, which stays listed; a reaped pid or an error drops
// it.
bool DesktopBrowserOpener::run(const std::vector<std::string>& argv) {
  // Openers that have finished since the last call are reaped; none is waited for.
  std::erase_if(children_, [](pid_t child) { return waitpid(child, nullptr, WNOHANG) != 0; });
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  // posix_spawnp finds the end of the arguments by this null.
  args.push_back(nullptr);
  pid_t pid = 0;
  int rc = posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ);
  if (rc != 0) {
    stage::trace("browser: cannot start " + argv[0] + " (error " + std::to_string(rc) + ")");
    return false;
  }
  children_.push_back(pid);
  return true;
}

}  // namespace mv::hub::services
