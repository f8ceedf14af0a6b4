// A save that cannot be written: the player is told once, in the hub's notice, where; the hub
// keeps trying at every write moment, and the old file stays as it was.
#include <fstream>
#include <iterator>
#include <limits>

#include "faulty_file_system.hpp"
#include "hub_fixture.hpp"

namespace mv::hub::test {
namespace {

using Faulty = amf::test::FaultyFileSystem;

std::string bytesOf(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

TEST_F(HubTest, AnUnwritableSaveIsToldOnceAndTriedAgainAtEveryWrite) {
  const struct {
    const char* name;
    void (*breakIt)(Faulty&);
  } cases[] = {
      {"read-only folder", [](Faulty& f) { f.failing = Faulty::Step::Create; }},
      {"full disk", [](Faulty& f) { f.bytesBeforeWriteFault = 0; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ObjectPtr save = returningPlayer();
    save->set("tcoin", 50);
    save->set("languge", "french");
    save->set("str3", "4");
    writeSave(save);
    const std::string before = bytesOf(savePath());

    Faulty files;
    c.breakIt(files);
    testing::HubDriverOptions o;
    o.files = &files;
    startHub(o);
    // The restore's write already failed: the notice is on the title screen, in French.
    ASSERT_TRUE(d.visible("saveNotice")) << "no notice after a failed write";
    EXPECT_EQ(d.text("saveNotice.folderTxt"), d.dataDir().string());
    EXPECT_EQ(d.currentLabel("saveNotice.txt"), "french");
    EXPECT_EQ(d.currentLabel("saveNotice.dtxt"), "french");
    d.shot(std::string("save-notice-") + (c.name[0] == 'r' ? "read-only" : "full") + ".png");
    d.tap("saveNotice.btnClose");
    EXPECT_FALSE(d.visible("saveNotice"));

    // Every write moment tries again; the notice does not come back.
    toLevelSelect();
    const int writes = hub().saves().saveWrites();
    d.tap("btnMute");
    EXPECT_GT(hub().saves().saveWrites(), writes);
    EXPECT_FALSE(hub().saves().lastError().empty());
    EXPECT_FALSE(d.visible("saveNotice"));
    EXPECT_EQ(bytesOf(savePath()), before) << "the old file is kept intact";

    // Room again: the next write moment saves what the session holds.
    files.failing = Faulty::Step::None;
    files.bytesBeforeWriteFault = std::numeric_limits<std::size_t>::max();
    d.tap("btnMute");
    EXPECT_TRUE(hub().saves().lastError().empty());
    EXPECT_EQ(savedText("tcoin"), "50");
    EXPECT_EQ(savedText("effectsoundoff"), "true");
    EXPECT_FALSE(d.visible("saveNotice"));
    d.start(mv::testing::Driver::Setup{});  // the hub goes before its file system
  }
}

// The disk fills up while the player is on a section page: the notice comes over that screen's
// instances and can be closed there.
TEST_F(HubTest, TheNoticeComesOverTheScreenShownWhenTheWriteFails) {
  Faulty files;
  testing::HubDriverOptions o;
  o.files = &files;
  startHub(o);
  toSection(1);
  EXPECT_FALSE(d.visible("saveNotice"));
  files.bytesBeforeWriteFault = 0;
  d.tap("btnMute");
  ASSERT_TRUE(d.visible("saveNotice"));
  // The window loses the focus meanwhile: the pause popup comes, and the notice stays above it.
  d.lifecycle().raiseFocusLost();
  EXPECT_TRUE(d.visible("popupMc"));
  d.shot("save-notice-section.png");
  d.tap("saveNotice.btnClose");  // fails when anything covers it
  EXPECT_FALSE(d.visible("saveNotice"));
  d.tap("popupMc.continu");
  d.tap("backBtn.MainMeneumc");
  d.tap("btnMute");
  EXPECT_FALSE(d.visible("saveNotice")) << "told once a session";
  d.start(mv::testing::Driver::Setup{});
}

TEST_F(HubTest, AWritableSaveShowsNoNotice) {
  startHub();
  toLevelSelect();
  d.tap("btnMute");
  EXPECT_TRUE(d.exists("saveNotice"));
  EXPECT_FALSE(d.visible("saveNotice"));
}

}  // namespace
}  // namespace mv::hub::test
