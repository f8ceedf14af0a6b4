// The virtual clock: timers and intervals in order, owners that go away, frame ticks, tweens.
#include <gtest/gtest.h>

#include <cmath>

#include "stage_fixture.hpp"

namespace mv::stage::testing {
namespace {

// Moves the stage's virtual clock by hand and checks which timers, tweens and frame scripts run,
// in what order and at what time. Nothing depends on real time: advance() runs the work due up to
// the new time, and note() stamps each entry with the clock as it stands inside the callback, so
// "B@50" proves both order and moment. Timers have an owner, either a display object or a separate
// Owner token, and lose their effect when it goes. Tweens and clips move only on frame ticks, 30
// to the second.
struct TimeTest : StageFixture {
  std::vector<std::string> log;
  void note(const std::string& what) { log.push_back(what + "@" + std::to_string(stage.now())); }
};

TEST_F(TimeTest, TimersAndIntervalsFireInDueThenCreationOrder) {
  Owner owner;
  stage.setTimeout(owner, 100, [&] { note("A"); });
  stage.setTimeout(owner, 50, [&] { note("B"); });
  stage.setTimeout(owner, 100, [&] { note("C"); });
  // Due at 40, 80 and 120 within the 130 ms advance; the next one, at 160, is cleared before it
  // comes.
  TimerId every = stage.setInterval(owner, 40, [&] { note("I"); });
  stage.setTimeout(owner, 60, [&] {
    note("D");
    stage.setTimeout(owner, 0, [&] { note("D0"); });  // due now: runs in the same advance
  });
  stage.advance(130);
  // A and C share the due time 100 and run in the order they were created.
  EXPECT_EQ(log, (std::vector<std::string>{"I@40", "B@50", "D@60", "D0@60", "I@80", "A@100", "C@100", "I@120"}));
  EXPECT_EQ(stage.now(), 130);
  stage.clearTimer(every);
  log.clear();
  stage.advance(1000);
  EXPECT_TRUE(log.empty());
}

TEST_F(TimeTest, IntervalCanClearItselfAndBadDelaysAreTamed) {
  Owner owner;
  int n = 0;
  // Declared ahead of the interval because the callback captures it by reference and reads it only
  // after the assignment.
  TimerId id = 0;
  id = stage.setInterval(owner, 10, [&] {
    if (++n == 3) stage.clearTimer(id);
  });
  int zero = 0;
  TimerId busy = stage.setInterval(owner, 0, [&] { ++zero; });  // repeats every 1 ms, not forever
  stage.setTimeout(owner, -5, [&] { note("negative"); });
  stage.advance(100);
  EXPECT_EQ(n, 3);
  EXPECT_EQ(zero, 100);
  // A negative delay counts as zero, so it fires before the clock moves and is stamped 0, not 100.
  EXPECT_EQ(log, (std::vector<std::string>{"negative@0"}));
  stage.clearTimer(busy);
}

TEST_F(TimeTest, TimersRunBeforeTheFrameTickOfTheSameMillisecond) {
  lib->add("anim", 3);
  Clip& c = show("anim");
  c.addFrameScript(2, [&] { note("frame2"); });
  stage.setTimeout(c, 33, [&] { note("timer"); });
  stage.advance(33);
  EXPECT_EQ(log, (std::vector<std::string>{"timer@33", "frame2@33"}));
  // Ticks fall on round(n * 1000 / 30).
  EXPECT_EQ(Stage::tickTime(1), 33);
  EXPECT_EQ(Stage::tickTime(2), 67);
  EXPECT_EQ(Stage::tickTime(3), 100);
  // Each tick is rounded from its own number, so errors do not add up: thirty steps of 33 ms would
  // reach only 990.
  EXPECT_EQ(Stage::tickTime(30), 1000);
}

TEST_F(TimeTest, TickOrderIsTweensThenEnterFrameThenClips) {
  lib->add("anim", 3);
  Clip& c = show("anim");
  c.addFrameScript(2, [&] { note("clip"); });
  c.addListener(EventType::EnterFrame, nullptr, HandlerKey::named("ef"), [&](Event&) { note("enterFrame"); });
  // The 10 ms run out between ticks, but completion waits for the first tick, at 33.
  stage.tween(c, {.x = 10}, 10, Ease::Out, [&] { note("tween done"); });
  stage.advance(33);
  EXPECT_EQ(log, (std::vector<std::string>{"tween done@33", "enterFrame@33", "clip@33"}));
}

TEST_F(TimeTest, OwnersRemovedFromTheStageLoseTheirTimersAndTweens) {
  struct Case {
    const char* what;
    std::function<void(Clip& view, Clip& kid)> leave;
  };
  SymbolDef& v = lib->add("view", 2);
  v.stops = {1, 2};
  // The kid spans frame 1 only, so leaving that frame removes it, and coming back creates another
  // instance that must not inherit the old delays.
  place(v, "kid", "kid", 1, 1);
  lib->add("kid", 1);
  const std::vector<Case> cases = {
      {"removed by code", [](Clip&, Clip& kid) { static_cast<Container*>(kid.parent())->removeChild(kid); }},
      {"the view changed", [](Clip& view, Clip&) { view.gotoAndStop(2); }},
      {"the view went and came back", [](Clip& view, Clip&) { view.gotoAndStop(2); view.gotoAndStop(1); }},
      {"removed from inside its own delay", [this](Clip&, Clip& kid) {
         stage.setTimeout(kid, 10, [&kid] { static_cast<Container*>(kid.parent())->removeChild(kid); });
       }},
  };
  for (auto& c : cases) {
    stage.root().removeChildren();
    Clip& view = show("view");
    Clip& kid = *view.getChild<Clip>("kid");
    int fired = 0;
    kid.setTimeout(200, [&] { ++fired; });
    kid.setInterval(50, [&] { ++fired; });
    bool done = false;
    stage.tween(kid, {.x = 100}, 300, Ease::Out, [&] { done = true; });
    c.leave(view, kid);
    // Long enough for the last case's 10 ms delay to fire, and too short for the kid's 50 ms
    // interval.
    stage.advance(20);
    fired = 0;
    stage.advance(1000);
    EXPECT_EQ(fired, 0) << c.what;
    EXPECT_FALSE(done) << c.what;
    // The view rests on a stop frame, so any deadline left here would belong to the departed kid.
    EXPECT_EQ(stage.nextDeadline(), std::nullopt) << c.what;
  }
}

TEST_F(TimeTest, ModuleTokenOwnsTimersAndTweens) {
  auto token = std::make_unique<Owner>();
  auto* box = stage.root().addChild(std::make_unique<Container>());
  int fired = 0;
  stage.setTimeout(*token, 100, [&] { ++fired; });
  // The last argument makes the token the owner, so cancelAll(*token) ends the tween although its
  // target stays on the stage.
  stage.tween(*box, {.x = 50}, 100, Ease::Out, [&] { ++fired; }, token.get());
  stage.cancelAll(*token);
  stage.advance(200);
  EXPECT_EQ(fired, 0);
  stage.setTimeout(*token, 100, [&] { ++fired; });
  token.reset();  // the module is gone: its delays are ignored
  stage.advance(200);
  EXPECT_EQ(fired, 0);
}

TEST_F(TimeTest, TweensOfBothEasingsEndExactlyAndComplete) {
  struct Case {
    Ease ease;
    double at100;  // progress after 100 of 300 ms
  };
  const std::vector<Case> cases = {
      {Ease::Out, 5.0 / 9.0},                    // t(2 - t) at t = 1/3
      {Ease::ExpoOut, 1 - std::pow(2.0, -10.0 / 3.0)},
  };
  for (auto& c : cases) {
    stage.root().removeChildren();
    // Each third tick falls on a multiple of 100. The first case ends at 850, so the second waits
    // 50 ms and starts at 900.
    if (stage.now() % 100) stage.advance(100 - stage.now() % 100);  // ticks fall on every 100 ms
    auto* box = stage.root().addChild(std::make_unique<Container>());
    box->setPosition(10, 20);
    int completed = 0;
    stage.tween(*box, {.x = 110, .scaleX = 3, .scaleY = 0.5}, 300, c.ease, [&] { ++completed; });
    std::int64_t start = stage.now();
    while (stage.now() < start + 100) frames(1);
    ASSERT_EQ(stage.now(), start + 100) << "a tick falls on 100 ms";
    // For Ease::Out this is 10 + 100 * 5/9, about 65.56.
    EXPECT_NEAR(box->x(), 10 + 100 * c.at100, 1e-9);
    EXPECT_NEAR(box->scaleX(), 1 + 2 * c.at100, 1e-9);
    EXPECT_DOUBLE_EQ(box->y(), 20) << "untouched property";
    stage.advance(250);
    // Compared exactly: the end values must be reached without a rounding remainder.
    EXPECT_EQ(box->x(), 110);
    EXPECT_EQ(box->scaleX(), 3);
    EXPECT_EQ(box->scaleY(), 0.5);
    EXPECT_EQ(completed, 1);
    stage.advance(500);
    EXPECT_EQ(completed, 1);
  }
  // The bare formula 1 - 2^(-10t) gives about 0.99902 at t = 1, so the end needs its own exact
  // value.
  EXPECT_EQ(easeValue(Ease::ExpoOut, 1), 1);
  EXPECT_EQ(easeValue(Ease::Out, 1), 1);
}

TEST_F(TimeTest, StoppedTweenAndCompletionThatStartsAnother) {
  auto* box = stage.root().addChild(std::make_unique<Container>());
  TweenId first = stage.tween(*box, {.x = 100}, 100, Ease::Linear, [&] {
    // Started from the completion at 100, so it runs its full 100 ms and ends at 200.
    stage.tween(*box, {.y = 50}, 100, Ease::Linear, [&] { note("second"); });
  });
  stage.advance(100);
  EXPECT_EQ(box->x(), 100);
  stage.advance(100);
  EXPECT_EQ(box->y(), 50);
  EXPECT_EQ(log.size(), 1u);
  TweenId third = stage.tween(*box, {.x = 0}, 100, Ease::Linear, [&] { note("third"); });
  stage.advance(50);
  // Stopped halfway, at 250; its completion must not run even after its planned end at 300.
  stage.stopTween(third);
  stage.advance(100);
  EXPECT_EQ(log.size(), 1u);
  EXPECT_NE(first, third);
}

TEST_F(TimeTest, NextDeadlineNamesTheEarliestWork) {
  EXPECT_EQ(stage.nextDeadline(), std::nullopt);
  Owner owner;
  stage.setTimeout(owner, 500, [] {});
  EXPECT_EQ(stage.nextDeadline(), 500);
  lib->add("anim", 2);
  Clip& c = show("anim");
  EXPECT_EQ(stage.nextDeadline(), 33);
  c.stop();
  EXPECT_EQ(stage.nextDeadline(), 500);
  stage.advance(100);  // idle ticks are skipped, the clock still moves
  EXPECT_EQ(stage.now(), 100);
  c.play();
  // Ticks keep their fixed grid rather than restarting from play(): after 100 comes round(4 * 1000
  // / 30) = 133.
  EXPECT_EQ(stage.nextDeadline(), 133);
  stage.advance(33);
  EXPECT_EQ(c.currentFrame(), 2);
}

TEST_F(TimeTest, LongIdleAdvanceStartsTicksWhenATimerStartsAClip) {
  SymbolDef& d = lib->add("anim", 5);
  d.stops = {1};
  Clip& c = show("anim");
  stage.setTimeout(c, 10000, [&] { c.play(); });
  stage.advance(10000 + 67);  // the timer at 10000, then the ticks at 10000, 10033 and 10067
  // Timers precede ticks of the same millisecond, so the tick at 10000 already counts: three ticks
  // lead from frame 1 to 4.
  EXPECT_EQ(c.currentFrame(), 4);
}

}  // namespace
}  // namespace mv::stage::testing
