// mv-run as a user runs it: exit codes and what it says about the step that failed.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// What one run of mv-run left behind. A code of -1 means the process didn't exit normally, for
// instance because a signal ended it.
struct Outcome {
  int code = -1;
  std::string out, err;
};

// Reads the whole file as bytes. A file that can't be opened gives an empty string, so a missing
// output shows up as a failed text check rather than an error here.
std::string slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Gives each test its own folder, where the script, the captured output and the pictures all go.
// The test name and process id in the folder name keep tests that run at the same time apart.
class RunnerCli : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("mv-run-test-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
            std::to_string(::getpid()));
    // A folder left by an earlier process with the same id would make the file existence checks
    // lie, so it is cleared first.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Runs mv-run in the test folder on a script named f.mvs.
  Outcome run(const std::string& script, const std::string& args = "--demo") {
    // The stream is a temporary, so the script is flushed and closed at the end of this statement,
    // before mv-run opens it.
    std::ofstream(dir_ / "f.mvs") << script;
    // MV_RUN must be a string literal, as it is joined to its neighbours at compile time. The cd
    // comes first, so relative pictures land in the test folder and messages say plain f.mvs, but
    // a relative MV_RUN path would be looked up from there too. The paths are quoted against
    // spaces; args is not, so the shell splits it into options.
    std::string cmd = "cd '" + dir_.string() + "' && '" MV_RUN "' " + args + " f.mvs >out.txt 2>err.txt";
    int status = std::system(cmd.c_str());
    Outcome r;
    // std::system returns a wait status, not the exit code, so it has to be unpacked before
    // comparing with 1 or 2.
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.out = slurp(dir_ / "out.txt");
    r.err = slurp(dir_ / "err.txt");
    return r;
  }

  fs::path dir_;
};

// One run and what it must report. Code 1 means a step failed while playing; code 2 means the
// script or the options were refused before any step ran.
struct Case {
  const char* what;
  const char* script;
  int code;
  const char* err;  // a part of what mv-run prints on stderr
  // Rows that leave this out play the demo; the rows about options replace it, and an empty string
  // passes no option at all.
  const char* args = "--demo";
};

TEST_F(RunnerCli, FailuresNameTheLineAndWhy) {
  const Case cases[] = {
      {"a failing expectation", "expect label DemoRoot room\n# the door is shut\nexpect label DemoRoot.door open\n", 1,
       "f.mvs:3: expect label DemoRoot.door open: label is \"closed\" (frame 1)\n"},
      {"an unknown step", "wait 5\n\njump DemoRoot.door\n", 2, "f.mvs:3: unknown step \"jump\""},
      {"an unknown expectation", "expect colour DemoRoot red\n", 2, "f.mvs:1: unknown expectation \"colour\""},
      {"a bad path", "tap DemoRoot.dor\n", 1,
       "f.mvs:1: tap DemoRoot.dor: no object DemoRoot.dor: DemoRoot has no child \"dor\" (children: door, clock, "
       "noteBtn, cabinet, lamp, chest, lock, key, hud)"},
      {"a tap on a hidden object", "drag DemoRoot.key DemoRoot.lock.dropZone\ntap DemoRoot.key\n", 1,
       "f.mvs:2: tap DemoRoot.key: DemoRoot.key is hidden"},
      {"a sound that did not play", "tap DemoRoot.lamp\nexpect sound door\n", 1,
       "f.mvs:2: expect sound door: played 0 times (sounds so far: click)"},
      {"a text that differs", "expect text DemoRoot.hud.coinsText 121\n", 1,
       "f.mvs:1: expect text DemoRoot.hud.coinsText 121: text is \"120\""},
      {"a frame of something that is no clip", "expect frame DemoRoot.hud.coinsText 1\n", 1,
       "DemoRoot.hud.coinsText is not a clip (a text field)"},
      {"typing with no focus", "type 1234\n", 1, "f.mvs:1: type 1234: no text field has the focus"},
      {"a missing object that exists", "expect missing DemoRoot.door\n", 1, "f.mvs:1: expect missing DemoRoot.door: it exists"},
      {"an unknown key", "key space\n", 1, "unknown key \"space\" (keys: enter,"},
      {"every bad line before anything runs", "tap\nshot never.png\nwait soon\n", 2,
       "f.mvs:1: tap: missing argument (usage: tap PATH | X Y)\nf.mvs:3: wait: MS must be a whole number >= 0"},
      {"no root", "wait 1\n", 2, "say what to play against", ""},
      {"a pack that is not there", "wait 1\n", 2, "nowhere.pack", "--pack nowhere.pack --root X"},
      {"a symbol the pack lacks", "wait 1\n", 2, "has no symbol Nope (symbols: ", "--pack demo --root Nope"},
      {"an unknown option", "wait 1\n", 2, "unknown option --fast", "--demo --fast"},
  };
  // Every row starts a new process, so no scene state carries over, but f.mvs, out.txt and err.txt
  // are overwritten in the same folder.
  for (const Case& c : cases) {
    Outcome r = run(c.script, c.args);
    EXPECT_EQ(r.code, c.code) << c.what << "\n" << r.err;
    EXPECT_NE(r.err.find(c.err), std::string::npos) << c.what << ": stderr was\n" << r.err;
  }
  EXPECT_FALSE(fs::exists(dir_ / "never.png"));
}

// The two shots bracket a label check that fails, since the demo starts at "room". Only the first
// picture may exist.
TEST_F(RunnerCli, StopsAtTheFirstFailure) {
  Outcome r = run("shot before.png\nexpect label DemoRoot note\nshot after.png\n");
  EXPECT_EQ(r.code, 1);
  EXPECT_TRUE(fs::exists(dir_ / "before.png"));
  EXPECT_FALSE(fs::exists(dir_ / "after.png"));
}

TEST_F(RunnerCli, PlaysAPackSymbolAndEchoesSteps) {
  Outcome r = run("# a plain symbol has no behaviour, but it plays its timeline\nexpect label DemoRoot room\n"
              "frames 3\nexpect frame DemoRoot.clock 4\nshot shots/one.png\n",
              "--pack demo --root DemoRoot --verbose --shots out");
  EXPECT_EQ(r.code, 0) << r.err;
  EXPECT_NE(r.out.find("f.mvs:4: expect frame DemoRoot.clock 4\n"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("4 steps passed"), std::string::npos) << r.out;
  // The script's own relative path is kept below the --shots folder. Neither folder exists
  // beforehand, so mv-run has to create both.
  EXPECT_TRUE(fs::exists(dir_ / "out/shots/one.png"));
}

TEST_F(RunnerCli, HelpListsTheLanguage) {
  // The script name is still on the command line, but the empty script doesn't matter: help must
  // print and exit with 0.
  Outcome r = run("", "--help");
  EXPECT_EQ(r.code, 0);
  for (const char* s : {"--pack FILE --root SYMBOL", "--demo", "tap PATH | X Y", "drag PATH PATH", "wait MS",
                        "frames N", "type TEXT", "key NAME", "shot FILE", "expect label PATH LABEL",
                        "expect sound NAME [COUNT]", "expect text PATH TEXT"})
    EXPECT_NE(r.out.find(s), std::string::npos) << s;
}

}  // namespace
