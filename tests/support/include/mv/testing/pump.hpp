#pragma once
// Waits for what arrives from other threads (HTTP replies): advances the virtual clock in small
// steps while real time passes, until `done` holds or the real-time limit runs out.
#include <chrono>
#include <thread>

#include "mv/testing/driver.hpp"

namespace mv::testing {

template <class F>
bool pumpUntil(Driver& d, F done, std::chrono::seconds limit = std::chrono::seconds(10)) {
  auto end = std::chrono::steady_clock::now() + limit;
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    d.advance(10);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return true;
}

}  // namespace mv::testing
