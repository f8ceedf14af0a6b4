// Every instance the economy and the stand-ins address exists in the hub library, on the frames
// where the code looks for it.
#include "economy_fixture.hpp"

namespace mv::hub::economy::testing {
namespace {

class Clips : public ::testing::Test {
 protected:
  // Only the hub library is loaded. The callback returns null because these tests need no
  // application object, just symbols to instantiate.
  void SetUp() override {
    driver_.start([](mv::testing::Driver& d) -> std::shared_ptr<void> {
      d.stage().addSource(hubLibrary());
      return nullptr;
    });
  }
  // Instantiates a symbol under the stage root, which takes ownership; the reference is good until
  // the clip is removed. The instance is named after its symbol.
  stage::Clip& put(const char* symbol) {
    std::unique_ptr<stage::Clip> clip = driver_.stage().createSymbol(symbol);
    EXPECT_TRUE(clip) << symbol;
    clip->setName(symbol);
    return *driver_.stage().root().addChild(std::move(clip));
  }
  // Moves to the frame before looking, since which children exist can depend on it. A dot in a
  // path steps into a nested clip. Missing paths do not stop the loop, so one run names them all.
  // The clip is removed at the end, so a later call for the same symbol does not leave two
  // siblings of one name.
  void expectChildren(const char* symbol, int frame, std::initializer_list<const char*> paths) {
    stage::Clip& c = put(symbol);
    c.gotoAndStop(frame);
    for (const char* p : paths) EXPECT_NE(c.findByPath(p), nullptr) << symbol << " frame " << frame << ": " << p;
    driver_.stage().root().removeChild(c);
  }
  mv::testing::Driver driver_;
};

TEST_F(Clips, EarnCoinsPanelAndGift) {
  expectChildren("EarnCoinsPanel", 1,
                 {"txtCoins", "btnClose", "dtxt", "coin_btn.green", "coin_btn.yellow", "mcGiftBox",
                  "mcFBShare.btnFBShare", "mcTwitterShare.btnTwitterShare", "mcGoogleShare.btnGoogleShare",
                  "mcWatchVideo", "btnGetPromoCode", "mcSeverNotConnect.btnClose", "mcSeverNotConnect.reconnectBtn",
                  "mcSeverNotConnect.txt", "mcSeverNotConnect.dtxt1", "mcGiftNotFound.txt", "mcGiftNotFound.btnClose"});
  expectChildren("GiftBox", 3, {"mcGiftBox", "mcGiftBox.coinNo"});
  // Put directly rather than through expectChildren, because the frame counts are read from the
  // live clip.
  stage::Clip& opening = put("GiftOpening");
  EXPECT_EQ(opening.totalFrames(), 153);
  EXPECT_EQ(opening.getChild<stage::Clip>("coinNo")->totalFrames(), 7);
}

TEST_F(Clips, PaymentPanelsOnBothPages) {
  // Three panels on two pages make six checks, each starting from a fresh instance.
  for (const char* panel : {"HintPanel", "SkipPanel", "WalkthroughPanel"})
    for (int page : {1, 2}) expectChildren(panel, page, {"btnConfirm", "btnClose", "chk_box", "txtCoins"});
  expectChildren("HintPanelContainer", 1, {"mcHintPuzzle"});
  expectChildren("SkipPanelContainer", 1, {"mcSkipPuzzle"});
  // The walkthrough panel has a third frame beyond the two pages checked above.
  EXPECT_EQ(put("WalkthroughPanel").totalFrames(), 3);
  EXPECT_EQ(put("CheckBox").totalFrames(), 2);
}

TEST_F(Clips, VersionPopupAndStandIns) {
  expectChildren("VersionPopup", 1, {"txt1", "txt2", "goStoreBtn", "closeBtn"});
  expectChildren("AdOverlay", 1, {"btnClose"});
  expectChildren("VideoOverlay", 1, {"btnClose", "progress"});
  expectChildren("RatingDialog", 2, {"btnRate", "btnLater"});
  expectChildren("ShareDialog", 1, {"btnShare", "btnCancel", "btnFail"});
}

}  // namespace
}  // namespace mv::hub::economy::testing
