// The script language: how lines become steps, and how the runner reports a failing one.
#include <gtest/gtest.h>

#include <sstream>

#include "mv/stage/lifecycle.hpp"
#include "mv/testing/driver.hpp"
#include "mv/testing/script.hpp"

using namespace mv::testing;

namespace {

// One script line and the single step it must become. The command of an expectation is two words,
// "expect" and its kind, and args holds only what follows them.
struct GoodLine {
  const char* line;
  const char* command;
  std::vector<std::string> args;
};

TEST(RunnerScript, LinesBecomeSteps) {
  // Arguments split at blanks, except that a final free-text argument runs to the end of the line:
  // "Dear  friend," keeps both spaces and "# not a comment" stays text. Outer blanks are trimmed
  // unless quotes protect them, and a quoted empty string still counts as an argument.
  const GoodLine cases[] = {
      {"tap gameMc.zoom5", "tap", {"gameMc.zoom5"}},
      {"  tap\tgameMc.zoom5  ", "tap", {"gameMc.zoom5"}},
      {"tap 400 240", "tap", {"400", "240"}},
      {"press", "press", {}},
      {"drag gameMc.invent.slot3 bmc.bhit", "drag", {"gameMc.invent.slot3", "bmc.bhit"}},
      {"drag a.b 10.5 -3", "drag", {"a.b", "10.5", "-3"}},
      {"wait 200", "wait", {"200"}},
      {"type  hello   world ", "type", {"hello   world"}},
      {"type \"  padded \"", "type", {"  padded "}},
      {"type \"say \\\"hi\\\"\"", "type", {"say \"hi\""}},
      {"expect label gameMc main2", "expect label", {"gameMc", "main2"}},
      {"expect label \"odd name\" \"two words\"", "expect label", {"odd name", "two words"}},
      {"expect text form.mail Dear  friend,", "expect text", {"form.mail", "Dear  friend,"}},
      {"expect text form.mail \"\"", "expect text", {"form.mail", ""}},
      {"expect text form.mail # not a comment", "expect text", {"form.mail", "# not a comment"}},
      {"expect sound click 2", "expect sound", {"click", "2"}},
      {"expect pixel 10 20 #FF8800", "expect pixel", {"10", "20", "#FF8800"}},
      {"shot shots/demo scene.png", "shot", {"shots/demo scene.png"}},
  };
  CommandTable table = CommandTable::standard();
  for (const GoodLine& c : cases) {
    ParseResult r = parseScript(c.line, "t.mvs", table);
    // The message after << is evaluated only when the assertion fails, so errors[0] isn't touched
    // for a line that parsed.
    ASSERT_TRUE(r.ok()) << c.line << ": " << r.errors[0].message;
    // Must be an ASSERT, because the checks below index steps[0].
    ASSERT_EQ(r.script.steps.size(), 1u) << c.line;
    EXPECT_EQ(r.script.steps[0].command, c.command) << c.line;
    EXPECT_EQ(r.script.steps[0].args, c.args) << c.line;
  }
}

TEST(RunnerScript, CommentsAndBlankLinesKeepLineNumbers) {
  ParseResult r = parseScript("# heading\n\n   # indented comment\r\ntap a\r\n\nwait 5", "t.mvs",
                              CommandTable::standard());
  ASSERT_TRUE(r.ok());
  ASSERT_EQ(r.script.steps.size(), 2u);
  EXPECT_EQ(r.script.steps[0].line, 4);
  EXPECT_EQ(r.script.steps[0].source, "tap a");
  EXPECT_EQ(r.script.steps[1].line, 6);
}

// A line the parser must refuse, with enough of the message to tell which rule refused it.
struct BadLine {
  const char* line;
  const char* message;  // a part of the error
};

TEST(RunnerScript, BadLinesAreReportedWithTheirFault) {
  const BadLine cases[] = {
      {"tapp gameMc", "unknown step \"tapp\""},
      {"expect", "expect needs a kind"},
      {"expect colour a red", "unknown expectation \"colour\""},
      {"tap", "missing argument (usage: tap PATH | X Y)"},
      {"tap a b", "expected PATH or X Y"},
      {"tap 1 2 3", "too many arguments"},
      {"wait", "missing argument"},
      {"wait soon", "MS must be a whole number >= 0, got \"soon\""},
      {"wait -5", "MS must be a whole number"},
      {"frames 1.5", "N must be a whole number"},
      {"type", "missing argument"},
      {"expect label gameMc", "missing argument (usage: expect label PATH LABEL)"},
      {"expect label a b c", "too many arguments"},
      {"expect frame gameMc two", "N must be a whole number"},
      {"expect text a", "missing argument"},
      {"expect sound click many", "COUNT must be a whole number"},
      {"expect pixel 1 2 red", "colour must be #RRGGBB"},
      {"tap \"gameMc", "unterminated quote"},
      {"tap \"a\"b", "text after a closing quote"},
      {"type \"abc\" def", "text after a closing quote"},
      {"drag a 1 b", "expected PATH PATH or PATH X Y"},
      {"lifecycle sleep", "EVENT must be inactive, focus-lost, focus-gained or close, got \"sleep\""},
      {"restart now", "too many arguments"},
  };
  CommandTable table = CommandTable::standard();
  for (const BadLine& c : cases) {
    ParseResult r = parseScript(std::string("wait 1\n") + c.line, "t.mvs", table);
    // Exactly one error per line: a fault must not set off follow-up messages about the same line.
    ASSERT_EQ(r.errors.size(), 1u) << c.line;
    EXPECT_EQ(r.errors[0].line, 2) << c.line;
    EXPECT_NE(r.errors[0].message.find(c.message), std::string::npos)
        << c.line << " -> " << r.errors[0].message;
  }
}

TEST(RunnerScript, EveryBadLineIsReportedNotJustTheFirst) {
  ParseResult r = parseScript("tap a\nfly b\nwait x\nexpect hidden a\nexpect nothing", "t.mvs",
                              CommandTable::standard());
  ASSERT_EQ(r.errors.size(), 3u);
  EXPECT_EQ(r.errors[0].line, 2);
  EXPECT_EQ(r.errors[1].line, 3);
  EXPECT_EQ(r.errors[2].line, 5);
}

// The table is the extension point: a later library adds its own kinds of step and expectation.
TEST(RunnerScript, RegisteredCommandsJoinTheStandardTable) {
  std::vector<std::string> seen;
  // The command takes two arguments, and the last one runs to the end of the line, which is why
  // "tcoin 25 coins" parses as a key and the value "25 coins" instead of being refused for a third
  // argument.
  registerCommand({"expect save", "KEY VALUE", "the save file holds KEY = VALUE", 2, 2, true, nullptr,
                   [&seen](RunContext&, const std::vector<std::string>& a) {
                     seen = a;
                     // A step reports failure by throwing StepFailure with only the reason.
                     // runScript catches it and puts the file, line and step text in front, as the
                     // message check below shows.
                     if (a[0] == "bad") throw StepFailure("no such key");
                   }});
  CommandTable table = CommandTable::standard();
  ASSERT_NE(table.find("expect save"), nullptr);
  EXPECT_NE(table.help().find("expect save KEY VALUE"), std::string::npos);

  // The second save step fails on purpose, and the third is there to show that nothing runs after
  // it.
  ParseResult r = parseScript("# save\nexpect save tcoin 25 coins\nexpect save bad 1\nexpect save never 2",
                              "s.mvs", table);
  ASSERT_TRUE(r.ok());
  Driver driver;
  std::ostringstream log;
  RunContext context{driver, &log};
  RunResult result = runScript(r.script, table, context);
  EXPECT_FALSE(result.ok);
  EXPECT_EQ(result.line, 3);
  EXPECT_EQ(result.message, "s.mvs:3: expect save bad 1: no such key");
  EXPECT_EQ(seen, (std::vector<std::string>{"bad", "1"}));
  EXPECT_EQ(log.str(), "s.mvs:2: expect save tcoin 25 coins\ns.mvs:3: expect save bad 1\n");
}

}  // namespace

namespace {

// Lifecycle steps reach the application's handlers as the desktop would raise them.
TEST(RunnerScript, LifecycleStepsRaiseTheNotifications) {
  // The driver is never started: lifecycle steps go straight to its lifecycle object and need no
  // scene.
  Driver driver;
  std::vector<std::string> heard;
  mv::stage::Lifecycle::Handlers h;
  h.inactive = [&] { heard.push_back("inactive"); };
  h.focusLost = [&] { heard.push_back("focus-lost"); };
  h.focusGained = [&] { heard.push_back("focus-gained"); };
  h.closeRequested = [&] { heard.push_back("close"); };
  driver.lifecycle().setHandlers(h);
  CommandTable table = CommandTable::standard();
  ParseResult r = parseScript("lifecycle focus-lost\nlifecycle focus-gained\nlifecycle inactive\nlifecycle close\n",
                              "l.mvs", table);
  ASSERT_TRUE(r.ok());
  // A null log turns the echo off; the steps run all the same.
  RunContext context{driver, nullptr};
  EXPECT_TRUE(runScript(r.script, table, context).ok);
  // The order differs from that of the handlers above, so it can only come from the script.
  EXPECT_EQ(heard, (std::vector<std::string>{"focus-lost", "focus-gained", "inactive", "close"}));
  // Close sets the exit code even though a handler is installed; the handler is told about the
  // exit but doesn't replace it.
  EXPECT_EQ(driver.lifecycle().exitCode, 0);
}

}  // namespace
