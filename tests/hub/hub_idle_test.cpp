// Still hub screens schedule nothing, so the desktop loop sleeps until the player does something;
// a screen that animates keeps its frames.
#include "hub_fixture.hpp"

namespace mv::hub::test {
namespace {

std::string scheduled(const stage::Stage& s) {
  auto due = s.nextDeadline();
  return due ? "something in " + std::to_string(*due - s.now()) + " ms" : "nothing";
}

TEST_F(HubTest, StillScreensScheduleNoFrame) {
  startHub();
  d.advance(10000);
  EXPECT_EQ(scheduled(d.stage()), "something in 33 ms") << "the title's button and glow play on";
  struct Step {
    const char* tap;
    const char* label;
  };
  for (const Step& step : {Step{"Titlecontinue34", "lang"}, Step{"Titlecontinue", "levelselect"}, Step{"b1", "g1"},
                           Step{"nextBtn", "g1"}, Step{"prevBtn", "g1"}}) {
    d.tap(step.tap);
    EXPECT_EQ(hub().currentLabel(), step.label);
    d.advance(10000);  // the screen's own animations have long ended
    EXPECT_EQ(scheduled(d.stage()), "nothing") << "after " << step.tap;
    EXPECT_FALSE(d.visible("LoaderAnim"));
  }
}

}  // namespace
}  // namespace mv::hub::test
