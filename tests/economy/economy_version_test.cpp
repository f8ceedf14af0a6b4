// The version check: reading version numbers, the version file and the popup.
#include <cmath>

#include "economy_fixture.hpp"

namespace mv::hub::economy::testing {
namespace {

// No value and zero are different results: blank text reads as 0, while text that is not wholly
// one decimal number gives nothing. Blanks around the number are allowed, blanks inside it are
// not.
TEST(EconomyVersionNumber, ReadsOneDecimalNumberOrNothing) {
  struct Case {
    const char* text;
    std::optional<double> value;
  };
  const Case cases[] = {
      {"2.3", 2.3},   {" 3 ", 3.0},     {"", 0.0},         {"  \t", 0.0},     {"-1.5", -1.5},
      {"+2", 2.0},    {"1e3", 1000.0},  {"2.", 2.0},       {".5", 0.5},       {"1.0.5", std::nullopt},
      {"v2", std::nullopt}, {"2,3", std::nullopt}, {"0x10", std::nullopt}, {"inf", std::nullopt},
      {"nan", std::nullopt}, {"1e", std::nullopt}, {".", std::nullopt}, {"2 3", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::optional<double> v = readVersionNumber(c.text);
    // Has to be an ASSERT: the comparison below dereferences the expected value, which is empty
    // for the malformed texts.
    ASSERT_EQ(v.has_value(), c.value.has_value());
    if (v) {
      EXPECT_DOUBLE_EQ(*v, *c.value);
    }
  }
}

// The whole text is one decimal, so 1.10 equals 1.1 and is lower than 1.9. A text with two points
// has no value and makes the answer false on either side. A blank counts as 0, so 0.1 is newer
// than a blank own version.
TEST(EconomyVersionNumber, ComparesAsNumbersNotParts) {
  struct Case {
    const char* own;
    const char* file;
    bool newer;
  };
  const Case cases[] = {{"2.3", "2.4", true},  {"2.3", "2.3", false}, {"2.3", "2.2", false},
                        {"1.0.5", "9", false}, {"2", " 3 ", true},    {"1.9", "1.10", false},
                        {"2.3", "2.4.1", false}, {"2.3", "", false},  {"", "0.1", true}};
  for (const Case& c : cases) EXPECT_EQ(isNewerVersion(c.own, c.file), c.newer) << c.own << " vs " << c.file;
}

// There are three outcomes: the id as written, an empty string when a well-formed file has no id,
// and no value when the file is refused. The id keeps its blanks, as " 3 " shows;
// readVersionNumber() copes with them later.
TEST(EconomyVersionFile, TakesTheIdOfNewAndRefusesWhatItMustNotRead) {
  const std::size_t cap = 4096;
  EXPECT_EQ(versionIdOf("<v><New id=\"2.4\"/></v>", cap), "2.4");
  EXPECT_EQ(versionIdOf("<?xml version=\"1.0\"?><anything><Old id=\"1\"/><New id=\" 3 \"/></anything>", cap), " 3 ");
  EXPECT_EQ(versionIdOf("<v><New/></v>", cap), "");
  EXPECT_EQ(versionIdOf("<v/>", cap), "");
  EXPECT_EQ(versionIdOf("<v><New id=\"2.4\"></v>", cap), std::nullopt);  // not well-formed
  EXPECT_EQ(versionIdOf("", cap), std::nullopt);
  EXPECT_EQ(versionIdOf("<!DOCTYPE v [<!ENTITY x \"9\">]><v><New id=\"&x;\"/></v>", cap), std::nullopt);
  EXPECT_EQ(versionIdOf("<!DOCTYPE v SYSTEM \"file:///etc/passwd\"><v><New id=\"9\"/></v>", cap), std::nullopt);
  // Well-formed and with a usable id, so only its length, the cap plus the tags, can cause the
  // refusal.
  std::string big = "<v><New id=\"9\"/>" + std::string(cap, ' ') + "</v>";
  EXPECT_EQ(versionIdOf(big, cap), std::nullopt);
}

class VersionPopupTest : public EconomyTest {
 protected:
  // The popup put on screen again, with its request waiting.
  void check() {
    economy().enterLevelSelect();
    // Exactly one request may wait, so a test has to answer the previous one before it calls
    // check() again. A failed ASSERT leaves this helper only; the calling test goes on.
    ASSERT_EQ(http().pending.size(), 1u);
  }
};

TEST_F(VersionPopupTest, HigherVersionShowsThePopupInTheCurrentLanguage) {
  host().language = "german";
  check();
  // rfind() with position 0 tests for a prefix; what follows the question mark is left open.
  EXPECT_EQ(http().pending.front().url.rfind("https://assets.test/verxml/Mirevault.xml?", 0), 0u);
  EXPECT_FALSE(visible("versionPopup"));
  http().answer(200, "<v><New id=\"2.4\"/></v>");
  ASSERT_TRUE(visible("versionPopup"));
  EXPECT_EQ(clip("versionPopup.txt1").currentLabel(), "german");
  EXPECT_EQ(clip("versionPopup.txt2").currentLabel(), "german");
  tap("versionPopup.goStoreBtn");
  EXPECT_EQ(host().opened(), std::vector<std::string>{"https://store.test/app"});
  EXPECT_TRUE(visible("versionPopup"));
  tap("versionPopup.closeBtn");
  EXPECT_FALSE(visible("versionPopup"));
  // Nothing is remembered: the next showing checks and shows again.
  check();
  http().answer(200, "<v><New id=\"2.4\"/></v>");
  EXPECT_TRUE(visible("versionPopup"));
}

// The own version is 2.3 here. The 404 reply carries id 9, which would show the popup if the
// status were not looked at, and 2.4.1 is refused because it is not one number.
TEST_F(VersionPopupTest, NothingShowsForEqualLowerBadOrFailedReplies) {
  struct Case {
    long status;
    const char* body;
  };
  const Case cases[] = {{200, "<v><New id=\"2.3\"/></v>"}, {200, "<v><New id=\"2.2\"/></v>"},
                        {200, "<v><New id=\"2.4.1\"/></v>"}, {200, "<v><New/></v>"},
                        {200, "not xml"},                   {404, "<v><New id=\"9\"/></v>"},
                        {0, ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.body);
    check();
    http().answer(c.status, c.body);
    EXPECT_FALSE(visible("versionPopup"));
  }
}

// Hands the reply straight to processXML(), with no request. Version 1.0.5 has no numeric value,
// so even 9 does not count as newer.
TEST_F(VersionPopupTest, OwnVersionWithTwoPointsNeverShows) {
  economy().version().version = "1.0.5";
  economy().version().processXML(200, "<v><New id=\"9\"/></v>");
  EXPECT_FALSE(visible("versionPopup"));
}

TEST_F(VersionPopupTest, LateReplyAfterLeavingTheScreenShowsNothing) {
  check();
  // The request is already out when the screen changes. The two frames let the change take effect
  // before the reply, which would otherwise show the popup, comes in.
  host().root->gotoAndStop("g1");
  driver_.frames(2);
  http().answer(200, "<v><New id=\"9\"/></v>");
  EXPECT_FALSE(visible("versionPopup"));
}

TEST_F(VersionPopupTest, LeavingTheScreenHidesAShownPopup) {
  check();
  http().answer(200, "<v><New id=\"9\"/></v>");
  ASSERT_TRUE(visible("versionPopup"));
  host().root->gotoAndStop("g2");
  driver_.frames(2);
  EXPECT_FALSE(clip("versionPopup").visible());
}

}  // namespace
}  // namespace mv::hub::economy::testing
