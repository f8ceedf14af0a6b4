// Coin gains near the top of the 32-bit balance stop at its end instead of wrapping around.
#include <limits>

#include "mv/hub/economy/coins.hpp"
#include "player_fixture.hpp"

namespace mv::hub::player {
namespace {

constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

TEST(Coins, AdditionsHoldAtTheEndsOfTheRange) {
  struct Case {
    std::int32_t a, b, sum;
  } cases[] = {{2147483600, 100, kMax}, {kMax, 150, kMax}, {kMax - 10, 10, kMax}, {5, 10, 15},
               {std::numeric_limits<std::int32_t>::min(), -1, std::numeric_limits<std::int32_t>::min()}};
  for (const Case& c : cases) EXPECT_EQ(addCoins(c.a, c.b), c.sum) << c.a << " + " << c.b;
}

TEST_F(PlayerTest, GiftAndVideoNearTheTopKeepTheBalanceAtItsEnd) {
  auto ads = std::make_shared<services::NullAdService>();
  testing::HubDriverOptions o;
  o.services.ads = ads;
  o.settings.economy.timeServer = "https://127.0.0.1:1/";  // offline: the gift opens without the server
  startHub(returningPlayer(2147483600), o);
  toSection1();
  d.tap("earnbtn");
  hub().economy()->gift().setDraw([] { return 100; });  // 150 coins
  d.tap("mcEarnCoins.mcGiftBox");
  ASSERT_TRUE(pumpUntil([&] { return d.currentFrame("mcEarnCoins.mcGiftBox") == 3; }));
  d.frames(160);
  EXPECT_EQ(d.text("mcEarnCoins.txtCoins"), "2147483647");
  EXPECT_EQ(d.text("coinTxt"), "2147483647");
  ads->raiseRewarded();
  EXPECT_EQ(d.text("mcEarnCoins.txtCoins"), "2147483647");
  d.restart();
  EXPECT_EQ(hub().totalCoins, kMax);
}

}  // namespace
}  // namespace mv::hub::player
