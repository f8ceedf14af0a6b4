/*
 * Drives a HeadlessLifecycle by hand with made-up millisecond times, so no test waits on a real
 * clock. Handlers count or log the notifications, and the checks compare those with the deadline
 * and exit code the object reports. Input moves the idle deadline, and a clock update that reaches
 * it raises the notification.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "mv/stage/lifecycle.hpp"

namespace mv::stage {
namespace {

TEST(Lifecycle, InactivityIsRaisedOncePerIdlePeriod) {
  struct Step {
    char what;  // 'i' input, 'u' clock update
    std::int64_t ms;
    int expectedTotal;  // notifications so far
  };
  // The threshold of 5 s is 5000 ms, and reaching it exactly counts. Input at 9500 moves the
  // deadline to 14500, so 14499 is silent and 14500 raises; input at 19000 replaces the deadline
  // set at 15000, hence 24000.
  const std::vector<Step> steps = {
      {'u', 4999, 0}, {'u', 5000, 1}, {'u', 9000, 1},    // idle since start: once
      {'i', 9500, 1}, {'u', 14499, 1}, {'u', 14500, 2},  // input starts a new period
      {'i', 15000, 2}, {'i', 19000, 2}, {'u', 23000, 2}, {'u', 24000, 3},
  };
  HeadlessLifecycle life;
  int count = 0;
  life.handlers().inactive = [&] { ++count; };
  life.setInactivityThreshold(5);
  for (const Step& s : steps) {
    if (s.what == 'i') life.noteInput(s.ms);
    else life.update(s.ms);
    EXPECT_EQ(count, s.expectedTotal) << s.what << " at " << s.ms;
  }
}

TEST(Lifecycle, InactivityDeadline) {
  HeadlessLifecycle life;
  EXPECT_EQ(life.inactivityDeadline(), std::nullopt);  // off by default
  life.setInactivityThreshold(2.5);
  life.noteInput(1000);
  // 1000 ms plus 2.5 s gives 3500, so fractions of a second must survive the conversion.
  EXPECT_EQ(life.inactivityDeadline(), 3500);
  life.update(3500);
  EXPECT_EQ(life.inactivityDeadline(), std::nullopt);  // already raised
  life.setInactivityThreshold(0);
  life.noteInput(4000);
  life.update(100000);
  EXPECT_EQ(life.inactivityDeadline(), std::nullopt);
}

TEST(Lifecycle, CloseNotifiesBeforeExiting) {
  HeadlessLifecycle life;
  std::vector<std::string> log;
  life.handlers().focusLost = [&] { log.push_back("focus lost"); };
  life.handlers().focusGained = [&] { log.push_back("focus gained"); };
  // Reading exitCode inside the handler is what proves the order: had the exit been set first, the
  // log would hold "close after exit".
  life.handlers().closeRequested = [&] { log.push_back(life.exitCode ? "close after exit" : "close"); };
  life.raiseFocusLost();
  life.raiseFocusGained();
  EXPECT_FALSE(life.exitCode);
  life.raiseCloseRequested();
  EXPECT_EQ(log, (std::vector<std::string>{"focus lost", "focus gained", "close"}));
  EXPECT_EQ(life.exitCode, 0);

  HeadlessLifecycle quiet;  // no handlers: still exits
  quiet.raiseCloseRequested();
  quiet.raiseInactive();
  EXPECT_EQ(quiet.exitCode, 0);
}

TEST(Lifecycle, VersionComesFromTheBuild) {
  HeadlessLifecycle life;
  const std::string v(life.version());
  // one decimal number (major.minor), as the version check compares it
  EXPECT_EQ(std::count(v.begin(), v.end(), '.'), 1) << v;
  EXPECT_TRUE(std::all_of(v.begin(), v.end(), [](char c) { return c == '.' || (c >= '0' && c <= '9'); })) << v;
  EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(v.front())) && std::isdigit(static_cast<unsigned char>(v.back()))) << v;
}

}  // namespace
}  // namespace mv::stage
