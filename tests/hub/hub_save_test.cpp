// The save file and the legacy coin file: restore, write-back, merge, hostile and failing files.
#include <unistd.h>

#include <fstream>
#include <limits>

#include "hub_fixture.hpp"

namespace mv::hub::test {
namespace {

// The system's files, with renames of the save file failing while `failSaves` is set.
class FailingSaves : public amf::FileSystem {
 public:
  // Looked at on each rename, so a test can let the disk recover while the hub is running.
  bool failSaves = false;
  // Counts the refused renames; a value above 0 proves that the hub really tried to save.
  int refused = 0;
  std::error_code readFile(const std::filesystem::path& p, std::size_t max, std::vector<std::uint8_t>& out) override {
    return real().readFile(p, max, out);
  }
  bool exists(const std::filesystem::path& p) override { return real().exists(p); }
  std::error_code createNew(const std::filesystem::path& p, Handle& out) override { return real().createNew(p, out); }
  std::error_code write(Handle f, std::span<const std::uint8_t> b, std::size_t& n) override { return real().write(f, b, n); }
  std::error_code sync(Handle f) override { return real().sync(f); }
  std::error_code close(Handle f) override { return real().close(f); }
  // Only a rename onto the save file is refused, so the legacy coin file could still be written.
  // Failing at this step means that the new bytes were already written to a temporary file but
  // never took the save's place.
  std::error_code rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
    if (failSaves && to.filename() == kSaveFileName) {
      ++refused;
      return std::make_error_code(std::errc::no_space_on_device);
    }
    return real().rename(from, to);
  }
  std::error_code remove(const std::filesystem::path& p) override { return real().remove(p); }
  std::error_code syncFolder(const std::filesystem::path& f) override { return real().syncFolder(f); }

 private:
  static amf::FileSystem& real() { return amf::systemFileSystem(); }
};

// Lists the files whose names start with the save file's name and ".bad-". Searching backwards
// from position 0 can match only at the start of the name, so this is a prefix test.
std::vector<std::filesystem::path> keptAside(const std::filesystem::path& dir) {
  std::vector<std::filesystem::path> out;
  for (const auto& e : std::filesystem::directory_iterator(dir))
    if (e.path().filename().string().rfind(std::string(kSaveFileName) + ".bad-", 0) == 0) out.push_back(e.path());
  return out;
}

// The old coins are read at start-up but join the balance only on entering "lang". The zeroed
// legacy file and the odladded mark keep a second run from making 240 out of 120.
TEST_F(HubTest, LegacyCoinsJoinTheBalanceOnceOnTheFirstLang) {
  writeLegacy(120);
  startHub();
  // Start-up only holds the old count beside the balance; nothing has been added yet.
  EXPECT_EQ(hub().TolalCoinCount, 120);
  EXPECT_EQ(hub().totalCoins, 0);
  toLevelSelect();
  EXPECT_EQ(hub().totalCoins, 120);
  EXPECT_EQ(savedText("tcoin"), "120");
  EXPECT_EQ(savedText("odladded"), "true");
  EXPECT_EQ(testing::describe(legacy("TolalCoinCount")), "0");
  EXPECT_EQ(d.text("coinTxt"), "120");

  d.restart();
  toLevelSelect();
  EXPECT_EQ(hub().totalCoins, 120);
  EXPECT_EQ(savedText("tcoin"), "120");
}

// The merge belongs to the "lang" screen, and lang_var in the save skips that screen. The balance
// stays 7 instead of 127, and the legacy file keeps its count.
TEST_F(HubTest, LegacyCoinsOfAPlayerPastLangAreNeverMerged) {
  ObjectPtr save = Object::create({{"tcoin", 7}, {"lang_var", true}, {"giftBox", true}});
  writeSave(save);
  writeLegacy(120);
  startHub();
  toLevelSelect();
  EXPECT_EQ(hub().totalCoins, 7);
  EXPECT_EQ(testing::describe(legacy("TolalCoinCount")), "120");
}

TEST_F(HubTest, CoinSumsSaturateAndNegativeCountsReadAsZero) {
  struct Case {
    // Both counts are untyped values because a file can hold anything there, such as the text
    // "many".
    Value tcoin;
    Value legacyCount;
    std::int32_t balance;
  };
  const std::int32_t max = std::numeric_limits<std::int32_t>::max();
  // 2147483000 + 1000 would pass 2147483647, so the sum stops there, and 2.5e12 is capped in the
  // same way. Negative counts and text read as 0: 10 and -50 give 10, -30 and 5 give 5, "many" and
  // 3 give 3.
  for (const Case& c : {Case{2147483000, 1000, max}, Case{10, -50, 10}, Case{-30, 5, 5}, Case{10, 2.5e12, max},
                        Case{"many", 3, 3}}) {
    SCOPED_TRACE(testing::describe(c.tcoin) + " + " + testing::describe(c.legacyCount));
    // Without lang_var the hub passes through "lang", where the merge takes place.
    writeSave(Object::create({{"tcoin", c.tcoin}, {"giftBox", true}}));
    writeLegacy(c.legacyCount);
    startHub();
    toLevelSelect();
    EXPECT_EQ(hub().totalCoins, c.balance);
    EXPECT_EQ(saved("tcoin").asInt(), c.balance);
  }
}

// The hub writes back the object it read, with its own keys set in it, so entries it has no use
// for survive a save, nested objects and lists included.
TEST_F(HubTest, KeysTheHubDoesNotKnowAreWrittenBackUnchanged) {
  ObjectPtr save = returningPlayer();
  save->set("tcoin", 12);
  save->set("playerNote", "keep me");
  save->set("extra", Object::create({{"list", amf::Array::create({1, "two", 3.5})}, {"flag", false}}));
  // Records run from 1 to 100, so this one is an unknown key in spite of its familiar name.
  save->set("Game150", Object::create({{"saved", "saved"}}));
  writeSave(save);
  startHub();
  toLevelSelect();
  // Any change that saves will do; the switch is the shortest way to make the hub write.
  d.tap("btnMute");
  ObjectPtr after = savedObject();
  ASSERT_TRUE(after);
  EXPECT_EQ(after->getString("playerNote"), "keep me");
  ObjectPtr extra = after->getObject("extra");
  ASSERT_TRUE(extra);
  ASSERT_TRUE(extra->getArray("list"));
  EXPECT_EQ(extra->getArray("list")->size(), 3u);
  EXPECT_EQ(extra->getArray("list")->at(1).asString(), "two");
  EXPECT_EQ(extra->getArray("list")->at(2).asDouble(), 3.5);
  // The fallback is true, so a flag lost on the way would show up as a failure.
  EXPECT_FALSE(extra->getBool("flag", true));
  EXPECT_EQ(after->getObject("Game150")->getString("saved"), "saved");
  EXPECT_EQ(savedText("effectsoundoff"), "false");
}

// The tcoin key decides whether a file is restored. Without it the hub starts from defaults, yet
// still uses the loaded object as the base for its writes, so the old entries stay in the file
// beside the new tcoin of 0.
TEST_F(HubTest, AFileWithoutCoinsIsWrittenBackButNotRestored) {
  ObjectPtr save = Object::create({{"languge", "french"}, {"str3", "4"}, {"lang_var", true},
                                   {"Game5", Object::create({{"saved", "saved"}, {"timeCount", 30}})}});
  writeSave(save);
  startHub();
  EXPECT_EQ(hub().languge, "english");
  EXPECT_FALSE(hub().lang_var);
  EXPECT_TRUE(hub().gameRecord(5)->empty());
  EXPECT_EQ(savedText("tcoin"), "0");
  EXPECT_EQ(savedText("Game5.timeCount"), "30");
  EXPECT_EQ(savedText("languge"), "french");

  // Handing a record for game 5 replaces the stored one.
  hub().ssst = 5;
  // The record goes under the number in ssst and replaces the old one whole. Nothing is merged, so
  // the earlier "saved" entry is gone and savedText reports it as "undefined".
  hub().storeData1(Object::create({{"timeCount", 2}}));
  EXPECT_EQ(savedText("Game5.timeCount"), "2");
  EXPECT_EQ(savedText("Game5.saved"), "undefined");
}

TEST_F(HubTest, RestoreTakesEachKeyInTheFile) {
  ObjectPtr done = Object::create({{"Game5", true}});
  ObjectPtr game9 = Object::create({{"saved", "saved"}, {"labelname", "zoom3"}});
  // Numbers may be stored as doubles: 55.0 restores as 55, and the gift time below loses its
  // fraction, 1766843000.75 becoming 1766843000.
  ObjectPtr save = Object::create({{"tcoin", 55.0},
                                   {"numLastGiftOpenTime", 1766843000.75},
                                   {"dontshow_hintvar", true},
                                   {"isFacebookAvaiable", false},
                                   {"isWalkthroughEnabled_level_id_9", true},
                                   {"completed", done},
                                   {"Game9", game9},
                                   {"lang_var", true},
                                   {"odladded", true}});
  writeSave(save);
  startHub();
  HubRoot& h = hub();
  EXPECT_EQ(h.totalCoins, 55);
  EXPECT_EQ(h.numLastGiftOpenTime, 1766843000);
  EXPECT_TRUE(h.dontshow_hintvar);
  // This key is not in the file, so the default has to stand.
  EXPECT_FALSE(h.dontshow_videovar);
  EXPECT_FALSE(h.isFacebookAvaiable);
  EXPECT_TRUE(h.isWalkthroughEnabled_level_id[9]);
  // The neighbour is checked too, to catch the level number being read one off.
  EXPECT_FALSE(h.isWalkthroughEnabled_level_id[8]);
  EXPECT_EQ(h.gameRecord(9)->getString("labelname"), "zoom3");
  // The restored record and completed map are the save object's own objects.
  EXPECT_EQ(h.gameRecord(9), h.sharedobj3->getObject("Game9"));
  // Sharing the objects means that a game marked as finished in sharedobj.data is already part of
  // what the next write stores.
  EXPECT_EQ(h.sharedobj.data, h.sharedobj3->getObject("completed"));
  EXPECT_TRUE(h.gameRecord(10)->empty());
  // No giftBox in the file: the first gift is granted again.
  EXPECT_TRUE(h.giftBox);
  EXPECT_EQ(savedText("giftBox"), "true");
  EXPECT_EQ(savedText("isGiftBoxAvaiable"), "true");
}

// Values are not converted between types: a number does not pass for a flag, nor a text for a
// number or an object. Each bad entry falls back alone and the rest of the file is still restored.
TEST_F(HubTest, RestoredValuesOfTheWrongTypeKeepTheDefaults) {
  // tcoin has to be present, or the whole restore would be skipped and the defaults would prove
  // nothing. A 0 taken as false would switch effectsoundoff, whose default is true.
  ObjectPtr save = Object::create({{"tcoin", 3}, {"effectsoundoff", 0}, {"lang_var", "yes"}, {"giftBox", true},
                                   {"dontshow_skipvar", 1}, {"completed", "all"}, {"Game4", 17},
                                   {"numLastGiftOpenTime", "soon"}});
  writeSave(save);
  startHub();
  HubRoot& h = hub();
  EXPECT_TRUE(h.effectsoundoff);
  EXPECT_FALSE(h.lang_var);
  EXPECT_FALSE(h.dontshow_skipvar);
  // A bad map or record is replaced by an empty object and not by null, so later lookups still
  // have something to read.
  EXPECT_TRUE(h.sharedobj.data && h.sharedobj.data->empty());
  EXPECT_TRUE(h.gameRecord(4) && h.gameRecord(4)->empty());
  EXPECT_EQ(h.numLastGiftOpenTime, 0);
}

TEST_F(HubTest, ASavedLanguageOutsideTheTwentyFallsBack) {
  struct Case {
    Value str3, languge;
    std::string name, index;
  };
  // A text from "1" to "20" in str3 is enough: "19" gives Chinesetraditional even beside a languge
  // of 7. Otherwise an exactly spelled name supplies the index, as "0" with "german" gives "5".
  // When neither holds, the result is english with an empty str3; the number 3 is not a text, and
  // "chinesesimplified" differs in case.
  for (const Case& c : {Case{"4", "french", "french", "4"}, Case{"99", "klingon", "english", ""},
                        Case{"19", Value(7), "Chinesetraditional", "19"}, Case{"0", "german", "german", "5"},
                        Case{"", "english", "english", "1"}, Case{Value(3), "chinesesimplified", "english", ""},
                        Case{"18", "Chinesesimplified", "Chinesesimplified", "18"}}) {
    SCOPED_TRACE(testing::describe(c.str3) + "/" + testing::describe(c.languge));
    ObjectPtr save = returningPlayer();
    save->set("str3", c.str3);
    save->set("languge", c.languge);
    writeSave(save);
    startHub();
    EXPECT_EQ(hub().languge, c.name);
    EXPECT_EQ(hub().str3, c.index);
  }
}

// Start-up writes the save file, which would destroy an unreadable one for good. It is therefore
// moved to another name first, byte for byte.
TEST_F(HubTest, AnUndecodableSaveFileIsKeptAsideBeforeTheDefaultsReplaceIt) {
  const std::string junk = "\x0a\x0b\x01\x09tc";  // an object cut short
  {
    std::ofstream(savePath(), std::ios::binary) << junk;
  }
  startHub();
  EXPECT_EQ(hub().totalCoins, 0);
  auto kept = keptAside(d.dataDir());
  ASSERT_EQ(kept.size(), 1u);
  std::ifstream in(kept[0], std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), junk);
  // The save's own name is free again and now holds a fresh file with the defaults.
  EXPECT_EQ(savedText("giftBox"), "true");
}

// This file decodes without error but holds a text where an object is needed; it gets the same
// treatment as a damaged one.
TEST_F(HubTest, ASaveFileHoldingNoObjectIsKeptAside) {
  ASSERT_TRUE(amf::writeValueFile(savePath(), Value("not a save")).ok());
  startHub();
  EXPECT_EQ(keptAside(d.dataDir()).size(), 1u);
  EXPECT_EQ(savedText("tcoin"), "0");
}

// The legacy file may be set to 0 only once the save holding the merged coins is in place. In the
// other order, a failed save would lose the 120 coins from both files.
TEST_F(HubTest, AFailedWriteKeepsTheLegacyCoinsForTheNextRun) {
  writeLegacy(120);
  FailingSaves files;
  files.failSaves = true;
  testing::HubDriverOptions o;
  o.files = &files;
  startHub(o);
  toLevelSelect();
  EXPECT_GT(files.refused, 0);
  EXPECT_FALSE(hub().saves().lastError().empty());
  EXPECT_EQ(hub().totalCoins, 120);  // in memory all the same
  // The refused rename leaves nothing under the save's name, not even a partial file.
  EXPECT_FALSE(std::filesystem::exists(savePath()));
  EXPECT_EQ(testing::describe(legacy("TolalCoinCount")), "120");

  files.failSaves = false;
  // The first run's balance existed only in memory and lang_var was never stored, so this run
  // passes "lang" again and merges the untouched 120 once, not to 240.
  d.restart();
  toLevelSelect();
  EXPECT_EQ(hub().totalCoins, 120);
  EXPECT_EQ(savedText("tcoin"), "120");
  EXPECT_EQ(testing::describe(legacy("TolalCoinCount")), "0");
  EXPECT_TRUE(hub().saves().lastError().empty());
}

// A killed write leaves its temporary file; the next start removes it, but not the file of a
// writer that is still running.
TEST_F(HubTest, StartUpRemovesTemporariesOfDeadWriters) {
  ObjectPtr save = returningPlayer();
  save->set("tcoin", 33);
  writeSave(save);
  writeLegacy(0);
  // Creates a file named as an interrupted write would leave it: the target's name, ".tmp-", the
  // writer's process id and a last number. The id is what start-up goes by.
  auto leftover = [&](const std::filesystem::path& of, long pid) {
    std::filesystem::path p = of;
    p += ".tmp-" + std::to_string(pid) + "-7";
    std::ofstream(p, std::ios::binary) << "half a save";
    return p;
  };
  const long dead = std::numeric_limits<std::int32_t>::max();  // past any process id
  const std::filesystem::path saveLeft = leftover(savePath(), dead);
  const std::filesystem::path legacyLeft = leftover(legacyPath(), dead);
  // A file bearing this process's own id must be a leftover as well, because the hub has not begun
  // any write when it cleans up.
  const std::filesystem::path ownLeft = leftover(savePath(), ::getpid());
  // The parent process is alive while the test runs, so its file has to be left alone.
  const std::filesystem::path liveWriter = leftover(savePath(), ::getppid());
  // The ending looks right but the name in front is neither the save nor the legacy file, so it is
  // not the hub's to remove.
  const std::filesystem::path notOurs = d.dataDir() / "notes.tmp-1-1";
  std::ofstream(notOurs) << "x";

  startHub();
  EXPECT_FALSE(std::filesystem::exists(saveLeft));
  EXPECT_FALSE(std::filesystem::exists(legacyLeft));
  EXPECT_FALSE(std::filesystem::exists(ownLeft));
  EXPECT_TRUE(std::filesystem::exists(liveWriter));
  EXPECT_TRUE(std::filesystem::exists(notOurs));
  // Leftovers are deleted and never read as a save: the 33 coins come from the real file.
  EXPECT_EQ(hub().totalCoins, 33);
  EXPECT_EQ(savedText("tcoin"), "33");
  EXPECT_TRUE(keptAside(d.dataDir()).empty());
}

// The writer shares repeated texts by reference; the hub reads back what it wrote.
TEST_F(HubTest, ASaveWithARepeatedLongTextIsRestored) {
  ObjectPtr save = returningPlayer();
  save->set("tcoin", 41);
  // Spelled out, 100 records with 11,000 characters each make 1,100,000 characters, though the
  // file needs the text only once. The reader must not take such a file for a damaged one.
  const std::string note(11000, 'n');
  for (int n = 1; n <= 100; ++n) save->set("Game" + std::to_string(n), Object::create({{"saved", "saved"}, {"note", note}}));
  writeSave(save);
  startHub();
  EXPECT_TRUE(keptAside(d.dataDir()).empty());
  EXPECT_EQ(hub().totalCoins, 41);
  // The last record holds nothing but a reference to the note, so it proves that references are
  // resolved.
  EXPECT_EQ(hub().Game[100]->getString("note"), note);
}

// ssst can be 102, as the extra button on a section page sets it. The call still returns true, but
// no entry is made in the file.
TEST_F(HubTest, ARecordForNoGameIsNotFiled) {
  startHub();
  hub().ssst = 102;
  EXPECT_TRUE(hub().storeData1(Object::create({{"saved", "saved"}})));
  EXPECT_EQ(savedText("Game102"), "undefined");
}

}  // namespace
}  // namespace mv::hub::test
