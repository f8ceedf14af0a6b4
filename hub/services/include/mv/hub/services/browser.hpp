#pragma once
// Opens web pages in the system browser. Only http(s) addresses are opened, and the address is
// handed to the opener as one argument of an argument vector: no shell ever sees it.
#include <string>
#include <string_view>
#include <vector>


namespace mv::hub::services {

// "http://" or "https://" (any case) followed by a host, and no blanks or control characters.
bool isWebAddress(std::string_view url);

class BrowserOpener {
 public:
  virtual ~BrowserOpener() = default;
  // False (with a trace) when the address is refused or the opener cannot be started.
  bool open(std::string_view url);
  // The argument vector that opens `url`.
  static std::vector<std::string> command(std::string_view url);

 protected:
  virtual bool run(const std::vector<std::string>& argv) = 0;
};

// Runs xdg-open without waiting for it (posix_spawnp, no shell).
class DesktopBrowserOpener : public BrowserOpener {
 protected:
  bool run(const std::vector<std::string>& argv) override;

 private:
  std::vector<int> children_;  // pids not yet reaped
};

// Records what would have run: for tests and headless runs.
class RecordingBrowserOpener : public BrowserOpener {
 public:
  std::vector<std::vector<std::string>> opened;

 protected:
  bool run(const std::vector<std::string>& argv) override {
    opened.push_back(argv);
    return true;
  }
};

}  // namespace mv::hub::services
