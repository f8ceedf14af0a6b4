#pragma once
// What the application hears about its own life: the player went idle, the window lost focus, the
// program is asked to close (save now: it exits right after), and the version it runs. The desktop
// raises these from the window and signals; HeadlessLifecycle lets tests raise each by code.
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

namespace mv::stage {

// The application's version, from the build: one decimal number ("1.0").
std::string_view applicationVersion();

class Lifecycle {
 public:
  struct Handlers {
    std::function<void()> inactive;        // no pointer or key input for the threshold
    std::function<void()> focusLost;       // window unfocused or minimised
    std::function<void()> focusGained;
    std::function<void()> closeRequested;  // window closed, SIGTERM or SIGINT: save now
  };

  virtual ~Lifecycle() = default;

  void setHandlers(Handlers handlers) { handlers_ = std::move(handlers); }
  Handlers& handlers() { return handlers_; }

  // Idle time on the stage's virtual clock; 0 switches the notification off.
  void setInactivityThreshold(double seconds);
  double inactivityThreshold() const { return static_cast<double>(thresholdMs_) / 1000.0; }
  // Input arrived at virtual time `nowMs`; a new idle period starts.
  void noteInput(std::int64_t nowMs);
  // The clock reached `nowMs`: raises `inactive` once per idle period.
  void update(std::int64_t nowMs);
  // When update() will next have something to raise; nullopt when nothing is pending.
  std::optional<std::int64_t> inactivityDeadline() const;

  std::string_view version() const { return applicationVersion(); }

  // Ends the application with `code` (after the caller has saved).
  virtual void exit(int code = 0) = 0;

 protected:
  void raiseFocusLost();
  void raiseFocusGained();
  // Notifies `closeRequested`, then exits with code 0.
  void raiseCloseRequested();

 private:
  Handlers handlers_;
  std::int64_t thresholdMs_ = 0;
  std::int64_t lastInput_ = 0;
  bool idleNotified_ = false;
};

// For tests and headless runs: every notification is raised by a call; exit() only records.
class HeadlessLifecycle : public Lifecycle {
 public:
  void raiseInactive() {
    if (handlers().inactive) handlers().inactive();
  }
  using Lifecycle::raiseCloseRequested;
  using Lifecycle::raiseFocusGained;
  using Lifecycle::raiseFocusLost;

  void exit(int code = 0) override { exitCode = code; }
  std::optional<int> exitCode;
};

}  // namespace mv::stage
