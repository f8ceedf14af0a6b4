// The how-to-play animation: its hand moves over the panel's scene and never over the caption.
#include "mv/stage/clip.hpp"
#include "player_fixture.hpp"

namespace mv::hub::player {
namespace {

TEST_F(PlayerTest, HowToHandStaysOnItsPanelAboveTheCaption) {
  startHub();
  toSection1();
  d.tap("playbtn1");
  ASSERT_TRUE(d.visible("playpanel"));
  const int frames = d.totalFrames("playpanel");
  stage::Rect panel = d.bounds("playpanel.panel");
  stage::Rect caption = d.bounds("playpanel.caption");
  // Once round the loop (its last frame goes back to frame 2).
  for (int i = 0; i < frames; ++i) {
    const int f = d.currentFrame("playpanel");
    stage::Rect hand = d.bounds("playpanel.hand");
    EXPECT_GE(hand.x, panel.x) << "frame " << f;
    EXPECT_LE(hand.right(), panel.right()) << "frame " << f;
    EXPECT_GE(hand.y, panel.y) << "frame " << f;
    EXPECT_LE(hand.bottom(), caption.y) << "frame " << f;
    d.frames(1);
  }
  d.shot("howto.png");
}

}  // namespace
}  // namespace mv::hub::player
