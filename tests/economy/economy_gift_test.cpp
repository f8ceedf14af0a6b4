// The daily gift: due checks against the server clock, openings with and without the server, the
// draw table, the payment at the animation's end and the notices.
#include "economy_fixture.hpp"

namespace mv::hub::economy::testing {
namespace {

// The tests read the box's state from its frame: 1 is due, 2 is not due, 3 is the opening
// animation.
constexpr const char* kBox = "mcEarnCoins.mcGiftBox";
constexpr const char* kOffline = "mcEarnCoins.mcSeverNotConnect";
constexpr const char* kNotDue = "mcEarnCoins.mcGiftNotFound";

class Gift : public EconomyTest {
 protected:
  // Sets the fields behind the economy's back. With the flag false, the next earnCoins(0) has to
  // ask the server, which it does not do for a box already due.
  void notDue(std::int32_t lastOpening) {
    host().flag(Flag::isGiftBoxAvaiable) = false;
    host().lastGift = lastOpening;
  }
  // Fixes the draw to r, from 1 to 100 in the table, so that the amount paid is known beforehand.
  void draw(int r) { economy().gift().setDraw([r] { return r; }); }
};

// The fake host starts with isGiftBoxAvaiable true, which is why the panel can show frame 1
// without asking for the time.
TEST_F(Gift, FirstOpeningShowsADueBoxWithoutAnyRequest) {
  economy().earnCoins(0);
  EXPECT_TRUE(visible("mcEarnCoins"));
  EXPECT_EQ(clip(kBox).currentFrame(), 1);
  EXPECT_TRUE(http().urls.empty());
}

// A gift is due from 86400 whole seconds after the last opening. With 1600000000 stored,
// 1600086400 is due and 1600086399 is not, even with .99 behind it, because the fraction is cut
// and not rounded.
TEST_F(Gift, DueCheckBoundary) {
  struct Case {
    std::int64_t serverTime;
    bool due;
    const char* fraction = "";  // a reply with a fraction counts its whole seconds
  };
  const std::int32_t last = 1600000000;
  for (Case c : {Case{last + 86400, true}, Case{last + 86399, false}, Case{last + 200000, true}, Case{last, false},
                 Case{last + 86399, false, ".99"}, Case{last + 86400, true, ".2"}}) {
    SCOPED_TRACE(::testing::Message() << c.serverTime - last << c.fraction);
    notDue(last);
    economy().earnCoins(0);
    EXPECT_EQ(clip(kBox).currentFrame(), 2);
    ASSERT_EQ(http().pending.size(), 1u);
    // rfind with position 0 tests for a prefix, so whatever follows "id=" is left open.
    EXPECT_EQ(http().pending.front().url.rfind("https://time.test/games/GetDate1.php?id=", 0), 0u);
    http().answer(200, std::to_string(c.serverTime) + c.fraction);
    EXPECT_EQ(host().flag(Flag::isGiftBoxAvaiable), c.due);
    EXPECT_EQ(clip(kBox).currentFrame(), c.due ? 1 : 2);
    EXPECT_FALSE(visible(kOffline));
    tap("mcEarnCoins.btnClose");
  }
}

// A reply that is no usable time must be handled like a lost connection: the notice shows, the box
// stays not due and the stored opening is untouched.
TEST_F(Gift, TimeRepliesThatAreNoTimeFailTheRequest) {
  struct Case {
    long status;
    const char* body;
  };
  // 99999999999 is all digits but does not fit the 32-bit field of the last opening. The 404 and
  // 500 cases carry a good time, so there the status alone has to fail the request.
  const Case cases[] = {{200, "abc"}, {200, ""}, {200, "0"}, {200, "-5"}, {200, "1.6e9"},
                        {200, "99999999999"}, {200, "1.6.9"}, {200, ".5"}, {200, "1700000000.x"}, {404, "1700000000"}, {500, "1700000000"}, {0, ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.status << " '" << c.body << "'");
    notDue(1600000000);
    // The notice survives a closing of the panel. Without this line the check below could pass on
    // the notice of the round before.
    clip(kOffline).setVisible(false);
    economy().earnCoins(0);
    http().answer(c.status, c.body);
    EXPECT_TRUE(visible(kOffline));  // a failed due check, not server time 0
    EXPECT_FALSE(host().flag(Flag::isGiftBoxAvaiable));
    EXPECT_EQ(host().lastGift, 1600000000);
    tap("mcEarnCoins.btnClose");
  }
  EXPECT_EQ(parseServerTime(" 1700000000\n"), 1700000000);
  // A fraction is cut, not refused.
  EXPECT_EQ(parseServerTime("1800000000.7"), 1800000000);
  EXPECT_EQ(parseServerTime("1800000000.\n"), 1800000000);
}

// The server's reply stores the opening time and starts the animation; coins and flag change when
// the animation ends. Draw 1 pays 100, so 7 coins become 107.
TEST_F(Gift, OpeningWithServerRecordsItsTimeAndPaysAtTheEnd) {
  draw(1);
  host().coins = 7;
  economy().earnCoins(0);
  tap(kBox);
  EXPECT_TRUE(host().spinner);
  ASSERT_EQ(http().pending.size(), 1u);
  http().answerTime(1700000000);
  EXPECT_FALSE(host().spinner);
  EXPECT_EQ(host().lastGift, 1700000000);
  EXPECT_EQ(host().save->getDouble("numLastGiftOpenTime"), 1700000000.0);
  EXPECT_EQ(clip(kBox).currentFrame(), 3);
  EXPECT_TRUE(host().flag(Flag::isGiftBoxAvaiable));  // paid only at the animation's end
  EXPECT_EQ(host().coins, 7);
  playOpening();
  EXPECT_EQ(host().coins, 107);
  EXPECT_FALSE(host().flag(Flag::isGiftBoxAvaiable));
  // The default passed is the opposite of the expected value, so a key that was never saved fails
  // here too.
  EXPECT_FALSE(host().save->getBool("isGiftBoxAvaiable", true));
  EXPECT_EQ(host().save->getInt("tcoin"), 107);
  EXPECT_EQ(clip(kBox).currentFrame(), 2);
  EXPECT_EQ(text("mcEarnCoins.txtCoins"), "107");
  // Answering took the opening's request off the queue, so the one found here is new.
  ASSERT_EQ(http().pending.size(), 1u);  // the refresh after the payment checks again
}

// Without a server the stored time moves on by 86400 from its old value, so 1600000000 becomes
// 1600086400. A stored 0 is a case of its own and gives 1505280714, not 86400.
TEST_F(Gift, OfflineOpeningMovesTheLastOpeningOneDay) {
  struct Case {
    std::int32_t last, stored;
  };
  for (Case c : {Case{0, 1505280714}, Case{1600000000, 1600086400}}) {
    SCOPED_TRACE(c.last);
    host().flag(Flag::isGiftBoxAvaiable) = true;
    host().lastGift = c.last;
    host().coins = 0;
    draw(50);
    economy().earnCoins(0);
    tap(kBox);
    http().fail();
    EXPECT_EQ(host().lastGift, c.stored);
    EXPECT_EQ(host().save->getDouble("numLastGiftOpenTime"), static_cast<double>(c.stored));
    // Here the flag falls as soon as the request fails, while an opening with a server reply keeps
    // it until the payment.
    EXPECT_FALSE(host().flag(Flag::isGiftBoxAvaiable));
    EXPECT_EQ(clip(kBox).currentFrame(), 3);
    playOpening();
    EXPECT_EQ(host().coins, 100);
    // The due check after the payment fails too: the notice shows.
    http().fail();
    EXPECT_TRUE(visible(kOffline));
    tap(std::string(kOffline) + ".btnClose");
    tap("mcEarnCoins.btnClose");
  }
}

// Each pair of cases holds the first and last draw of one band. For example, 70 still pays 100
// with picture 1, and 71 already pays 110 with picture 2.
TEST_F(Gift, DrawTableBoundaries) {
  struct Case {
    int r;
    std::int32_t coins;
    int picture;
  };
  const Case cases[] = {{1, 100, 1},  {70, 100, 1}, {71, 110, 2}, {77, 110, 2}, {78, 120, 3}, {83, 120, 3},
                        {84, 130, 4}, {90, 130, 4}, {91, 140, 5}, {95, 140, 5}, {96, 145, 6}, {98, 145, 6},
                        {99, 150, 7}, {100, 150, 7}};
  for (const Case& c : cases) {
    GiftAmount a = giftForDraw(c.r);
    EXPECT_EQ(a.coins, c.coins) << c.r;
    EXPECT_EQ(a.picture, c.picture) << c.r;
  }
  // Through the animation: the amount picture and the payment.
  for (const Case& c : {cases[1], cases[2], cases[11], cases[12]}) {
    // The chosen indices are the draws 70, 71, 98 and 99, the two sides of the first and of the
    // last step in the table.
    SCOPED_TRACE(c.r);
    host().coins = 0;
    host().flag(Flag::isGiftBoxAvaiable) = true;
    draw(c.r);
    economy().earnCoins(0);
    tap(kBox);
    http().answerTime(1700000000);
    // After 100 frames the amount picture can be read while the animation is still on;
    // playOpening() then runs well past its end.
    driver_.frames(100);
    EXPECT_EQ(clip(std::string(kBox) + ".mcGiftBox.coinNo").currentFrame(), c.picture);
    playOpening();
    EXPECT_EQ(host().coins, c.coins);
    // Drops the due check sent after the payment. answerTime() answers the oldest request, so a
    // leftover would take the reply meant for the next round's opening.
    http().pending.clear();
    tap("mcEarnCoins.btnClose");
  }
}

// The payment hangs on the animation and not on the panel being shown, so draw 99 still brings its
// 150 coins after the panel is closed.
TEST_F(Gift, ClosingThePanelDuringTheAnimationStillPays) {
  draw(99);
  economy().earnCoins(0);
  tap(kBox);
  http().answerTime(1700000000);
  driver_.frames(10);
  tap("mcEarnCoins.btnClose");
  EXPECT_FALSE(visible("mcEarnCoins"));
  playOpening();
  EXPECT_EQ(host().coins, 150);
  economy().earnCoins(0);
  EXPECT_EQ(text("mcEarnCoins.txtCoins"), "150");
}

TEST_F(Gift, OneOpeningAtATime) {
  draw(1);
  economy().earnCoins(0);
  tap(kBox);
  // This press falls between the request and its reply, when the box is still on frame 1; it must
  // not send a second request.
  tap(kBox);
  EXPECT_EQ(http().pending.size(), 1u);
  http().answerTime(1700000000);
  for (int i = 0; i < 3; ++i) tap(kBox);  // presses during the animation start nothing
  EXPECT_TRUE(http().pending.empty());
  playOpening();
  EXPECT_EQ(host().coins, 100);
}

TEST_F(Gift, DueCheckNeverMovesAnOpeningBox) {
  draw(1);
  host().lastGift = 0;
  economy().earnCoins(0);
  tap(kBox);
  http().fail();  // offline opening: not available, box opening
  ASSERT_EQ(clip(kBox).currentFrame(), 3);
  tap("mcEarnCoins.btnClose");
  economy().earnCoins(0);  // the refresh starts a due check
  ASSERT_EQ(http().pending.size(), 1u);
  // The failed opening turned the stored 0 into 1505280714, so this reply is exactly one day later
  // and counts as due. It still must not set the box back to frame 1, which would cut off the
  // animation that pays.
  http().answerTime(1505280714 + 86400);  // due by the server
  EXPECT_EQ(clip(kBox).currentFrame(), 3);
  playOpening();
  EXPECT_EQ(host().coins, 100);
  EXPECT_EQ(clip(kBox).currentFrame(), 2);
}

// An opening and a due check ask for the same thing but act differently on the reply. Answering
// them in reverse order shows that each reply is matched to its own request and not to the latest
// one.
TEST_F(Gift, EachReplyKeepsItsOwnPurpose) {
  draw(1);
  host().lastGift = 1600000000;
  economy().earnCoins(0);
  tap(kBox);                          // an opening
  economy().gift().checkGiftBoxEnable();  // and a due check meanwhile
  ASSERT_EQ(http().pending.size(), 2u);
  http().answerNewest(0, "");  // the check fails: the notice, the opening still outstanding
  EXPECT_TRUE(visible(kOffline));
  EXPECT_EQ(clip(kBox).currentFrame(), 1);
  EXPECT_TRUE(host().spinner);
  http().answerTime(1700000000);  // the opening's reply opens
  EXPECT_EQ(host().lastGift, 1700000000);
  EXPECT_EQ(clip(kBox).currentFrame(), 3);
}

TEST_F(Gift, NoticesPersistAcrossPanelClosings) {
  notDue(1600000000);
  economy().earnCoins(0);
  http().fail();
  EXPECT_TRUE(visible(kOffline));
  tap("mcEarnCoins.btnClose");
  economy().earnCoins(0);
  EXPECT_TRUE(visible(kOffline));
  http().fail();
  EXPECT_TRUE(visible(kOffline));
  // The reconnect button shows the spinner and checks again; a due answer frees the box behind.
  tap(std::string(kOffline) + ".reconnectBtn");
  EXPECT_TRUE(host().spinner);
  http().answerTime(1600000000 + 86400);
  EXPECT_FALSE(host().spinner);
  // A good reply takes the spinner away and frees the box, but the notice stays until its own
  // close button is pressed.
  EXPECT_TRUE(visible(kOffline));
  EXPECT_EQ(clip(kBox).currentFrame(), 1);
  tap(std::string(kOffline) + ".btnClose");
  EXPECT_FALSE(visible(kOffline));
}

TEST_F(Gift, PressOnABoxNotDueShowsTheNotice) {
  notDue(1600000000);
  economy().earnCoins(0);
  http().answerTime(1600000001);
  tap(kBox);
  EXPECT_TRUE(visible(kNotDue));
  // The press is decided by the flag alone, without asking the server again.
  EXPECT_TRUE(http().pending.empty());
  tap(std::string(kNotDue) + ".btnClose");
  EXPECT_FALSE(visible(kNotDue));
}

TEST_F(Gift, RequestsCarryTheirTimeLimit) {
  notDue(1600000000);
  economy().earnCoins(0);
  ASSERT_EQ(http().pending.size(), 1u);
  EXPECT_EQ(http().pending.front().timeoutMs, config_.settings.timeRequestTimeoutMs);
  // Equality with the settings would also hold for a limit of 0, so the value itself is tested as
  // well.
  EXPECT_GT(http().pending.front().timeoutMs, 0);
}

// The reply has already stored the new time, but coins and flag wait for the animation's end,
// which a restart cuts off. The new run therefore finds the old balance and a box still due.
TEST_F(Gift, ARestartDuringTheAnimationPaysNothing) {
  draw(1);
  economy().earnCoins(0);
  tap(kBox);
  http().answerTime(1700000000);
  restart();
  EXPECT_EQ(host().coins, 0);
  EXPECT_TRUE(host().flag(Flag::isGiftBoxAvaiable));  // due again, with the new opening recorded
  EXPECT_EQ(host().lastGift, 1700000000);
}

}  // namespace
}  // namespace mv::hub::economy::testing
