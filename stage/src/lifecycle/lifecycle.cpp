/*
 * Reports inactivity and passes window events on to optional handlers. The caller supplies the
 * time: noteInput restarts the wait, and update notifies once when the threshold is reached.
 */
#include "mv/stage/lifecycle.hpp"

#include <cmath>

#ifndef MIREVAULT_VERSION
#error "MIREVAULT_VERSION must come from the build"
#endif

namespace mv::stage {

std::string_view applicationVersion() { return MIREVAULT_VERSION; }

void Lifecycle::setInactivityThreshold(double seconds) {
  // Zero, negative and NaN all turn the notice off; 1.5 gives 1500.
  thresholdMs_ = seconds > 0 ? static_cast<std::int64_t>(std::llround(seconds * 1000)) : 0;
}

void Lifecycle::noteInput(std::int64_t nowMs) {
  lastInput_ = nowMs;
  idleNotified_ = false;
}

void Lifecycle::update(std::int64_t nowMs) {
  if (thresholdMs_ <= 0 || idleNotified_ || nowMs - lastInput_ < thresholdMs_) return;
  // Set before the call, so a handler that calls noteInput can re-arm the notice.
  idleNotified_ = true;
  if (handlers_.inactive) handlers_.inactive();
}

std::optional<std::int64_t> Lifecycle::inactivityDeadline() const {
  if (thresholdMs_ <= 0 || idleNotified_) return std::nullopt;
  return lastInput_ + thresholdMs_;
}

void Lifecycle::raiseFocusLost() {
  if (handlers_.focusLost) handlers_.focusLost();
}

void Lifecycle::raiseFocusGained() {
  if (handlers_.focusGained) handlers_.focusGained();
}

void Lifecycle::raiseCloseRequested() {
  if (handlers_.closeRequested) handlers_.closeRequested();
  exit(0);
}

}  // namespace mv::stage
