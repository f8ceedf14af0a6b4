// The built-in steps and expectations of the script language.
#include <charconv>
#include <cmath>
#include <cstdio>
#include <ostream>

#include "mv/stage/lifecycle.hpp"
#include "mv/stage/stage.hpp"
#include "mv/testing/driver.hpp"
#include "mv/testing/script.hpp"

namespace mv::testing {

namespace {

// The whole string must be the number: from_chars stops at the first character it can't use, so
// "12x" gives 12 but leaves `end` short of the end and is refused. An empty string, a leading "+"
// or blank, and a value too big for 64 bits are refused too.
bool parseInt(const std::string& s, std::int64_t& out) {
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && end == s.data() + s.size();
}

// from_chars also accepts words such as "inf" and "nan", and the isfinite test turns those away,
// so a coordinate that passes can be calculated with. `out` may already hold a value when this
// returns false, so callers use it only on true.
bool parseNumber(const std::string& s, double& out) {
  if (s.empty()) return false;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && end == s.data() + s.size() && std::isfinite(out);
}

// Takes "#" and exactly six hex digits. "#3366FF" gives 0x3366FF; the short form "#36F" fails on
// its length, and "#33zz00" fails because parsing stops before the end.
bool parseColor(const std::string& s, std::uint32_t& rgb) {
  if (s.size() != 7 || s[0] != '#') return false;
  auto [end, ec] = std::from_chars(s.data() + 1, s.data() + s.size(), rgb, 16);
  return ec == std::errc() && end == s.data() + s.size();
}

std::string quote(const std::string& s) { return "\"" + s + "\""; }

// %g keeps six significant digits and drops trailing zeros, so 12.50 prints as 12.5 and 100.0 as
// 100. The result is for messages; comparisons use the unrounded values.
std::string formatNumber(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", v);
  return buf;
}

// A step's target: PATH, or X Y in stage units.
bool isPoint(const std::vector<std::string>& args, stage::Point& p) {
  // The number of words decides the form: "tap 400 240" is a point, while "tap 400" has one word
  // and is a path. On false p.x may already be overwritten, so the callers below read `p` only on
  // true.
  return args.size() == 2 && parseNumber(args[0], p.x) && parseNumber(args[1], p.y);
}

std::string checkTarget(const std::vector<std::string>& args) {
  // Two words that are not both numbers can't be a path either, since a path is one word. Zero or
  // one word passes here; whether zero is allowed is decided by the command's minArgs.
  stage::Point p;
  if (args.size() == 2 && !isPoint(args, p)) return "expected PATH or X Y, got \"" + args[0] + " " + args[1] + "\"";
  return "";
}

// Builds a parse-time check for the argument at `index`. An absent argument passes, which lets
// "expect sound" use it for its optional COUNT. The closure keeps the `what` pointer and not a
// copy of the text, so pass a string literal.
Command::Check nonNegativeInt(std::size_t index, const char* what) {
  return [index, what](const std::vector<std::string>& args) -> std::string {
    std::int64_t v = 0;
    if (index < args.size() && (!parseInt(args[index], v) || v < 0))
      return std::string(what) + " must be a whole number >= 0, got \"" + args[index] + "\"";
    return "";
  };
}

Command::Check number(std::size_t index, const char* what) {
  return [index, what](const std::vector<std::string>& args) -> std::string {
    double v = 0;
    if (index < args.size() && !parseNumber(args[index], v))
      return std::string(what) + " must be a number, got \"" + args[index] + "\"";
    return "";
  };
}

// For arguments that a parse-time check has already accepted: the result of parseInt is ignored,
// so text that is not a number at all would quietly become 0. toNumber works the same way.
std::int64_t toInt(const std::string& s) {
  std::int64_t v = 0;
  parseInt(s, v);
  return v;
}

double toNumber(const std::string& s) {
  double v = 0;
  parseNumber(s, v);
  return v;
}

using Args = const std::vector<std::string>&;

// Differences of up to 0.01 pass, so rounding in the object's placement does not fail a step:
// 100.004 matches an expected 100, while 100.02 fails.
void expectCoordinate(RunContext& c, Args a, bool isX) {
  double want = toNumber(a[1]);
  double got = isX ? c.driver.x(a[0]) : c.driver.y(a[0]);
  if (std::abs(got - want) > 0.01)
    throw StepFailure(std::string(isX ? "x" : "y") + " is " + formatNumber(got) + ", expected " + formatNumber(want));
}

}  // namespace

// Each entry lists name, usage, help, minArgs, maxArgs, restOfLine, check and run, in the field
// order of Command. The order of the add() calls is the order in help, and a nullptr check means
// nothing is tested at parse time. Run functions may let a DriverError through, because any
// std::exception fails the step.
void addBuiltinCommands(CommandTable& t) {
  // Steps.
  t.add({"tap", "PATH | X Y", "move, press and release on the object (at a point of it that takes the pointer)", 1, 2, false,
         checkTarget, [](RunContext& c, Args a) {
           stage::Point p;
           // A point goes to the stage as given, whatever lies there. A path goes through
           // Driver::tapPoint, so the step fails when the object is hidden, covered or not taking
           // input.
           if (isPoint(a, p)) c.driver.tap(p);
           else c.driver.tap(a[0]);
         }});
  // With no argument the press lands where the last step left the pointer. On a fresh stage, or
  // after "leave", that is (-1, -1), outside the stage.
  t.add({"press", "[PATH | X Y]", "move there and press (default: where the pointer is)", 0, 2, false, checkTarget,
         [](RunContext& c, Args a) {
           stage::Point p;
           if (isPoint(a, p)) c.driver.press(p);
           else if (a.empty()) c.driver.press(c.driver.pointer());
           else c.driver.press(a[0]);
         }});
  t.add({"release", "[PATH | X Y]", "move there and release (default: where the pointer is)", 0, 2, false, checkTarget,
         [](RunContext& c, Args a) {
           stage::Point p;
           if (isPoint(a, p)) c.driver.release(p);
           else if (a.empty()) c.driver.release();
           else c.driver.release(a[0]);
         }});
  t.add({"move", "PATH | X Y", "move the pointer there", 1, 2, false, checkTarget, [](RunContext& c, Args a) {
           stage::Point p;
           if (isPoint(a, p)) c.driver.move(p);
           else c.driver.move(a[0]);
         }});
  // Three words mean a path and a point, as in "drag gameMc.invent.slot3 400 240", so only then
  // must the last two be numbers. Two words are both taken as paths.
  t.add({"drag", "PATH PATH | PATH X Y", "press on the first, move in steps, release over the second", 2, 3, false,
         [](Args a) -> std::string {
           double v;
           if (a.size() == 3 && (!parseNumber(a[1], v) || !parseNumber(a[2], v)))
             return "expected PATH PATH or PATH X Y";
           return "";
         },
         [](RunContext& c, Args a) {
           if (a.size() == 3) c.driver.drag(a[0], stage::Point{toNumber(a[1]), toNumber(a[2])});
           else c.driver.drag(a[0], a[1]);
         }});
  t.add({"leave", "", "the pointer leaves the stage", 0, 0, false, nullptr,
         [](RunContext& c, Args) { c.driver.leave(); }});
  // An inactivity deadline inside the wait is raised at its own moment and not at the end. "wait
  // 0" is allowed and still lets the lifecycle update.
  t.add({"wait", "MS", "advance the virtual clock by MS milliseconds", 1, 1, false, nonNegativeInt(0, "MS"),
         [](RunContext& c, Args a) { c.driver.advance(toInt(a[0])); }});
  t.add({"frames", "N", "advance the clock by N frame periods", 1, 1, false, nonNegativeInt(0, "N"),
         [](RunContext& c, Args a) { c.driver.frames(static_cast<int>(toInt(a[0]))); }});
  t.add({"type", "TEXT", "type the rest of the line into the focused field", 1, 1, true, nullptr,
         [](RunContext& c, Args a) { c.driver.type(a[0]); }});
  // Names have no parse-time check: an unknown one fails when the step runs, with a message
  // listing the known keys. The driver also takes "return" for enter.
  t.add({"key", "NAME", "press a key: enter, backspace, delete, escape, left, right, home, end", 1, 1, false,
         nullptr, [](RunContext& c, Args a) { c.driver.key(a[0]); }});
  // The list of played sounds is emptied and the pointer goes back off the stage, so later "expect
  // sound" steps count from the restart.
  t.add({"restart", "", "end the application and start it again on a fresh stage; the data folder stays", 0, 0,
         false, nullptr, [](RunContext& c, Args) { c.driver.restart(); }});
  // The check admits just these four words, which is why the last branch of the run function can
  // take whatever remains to be "close". A new event needs an entry in both places.
  t.add({"lifecycle", "EVENT", "raise an application notification: inactive, focus-lost, focus-gained, close", 1, 1,
         false,
         [](Args a) -> std::string {
           for (const char* e : {"inactive", "focus-lost", "focus-gained", "close"})
             if (a[0] == e) return "";
           return "EVENT must be inactive, focus-lost, focus-gained or close, got \"" + a[0] + "\"";
         },
         [](RunContext& c, Args a) {
           stage::HeadlessLifecycle& life = c.driver.lifecycle();
           if (a[0] == "inactive") life.raiseInactive();
           else if (a[0] == "focus-lost") life.raiseFocusLost();
           else if (a[0] == "focus-gained") life.raiseFocusGained();
           else life.raiseCloseRequested();
         }});
  // The file name is free text, so it may contain blanks without being quoted.
  t.add({"shot", "FILE", "write a PNG of the stage (relative to --shots)", 1, 1, true, nullptr,
         [](RunContext& c, Args a) {
           auto written = c.driver.shot(a[0]);
           if (c.log) *c.log << "  wrote " << written.string() << '\n';
         }});

  // Expectations.
  t.add({"expect label", "PATH LABEL", "the clip's current label is LABEL", 2, 2, false, nullptr,
         [](RunContext& c, Args a) {
           std::string got = c.driver.currentLabel(a[0]);
           if (got != a[1]) throw StepFailure("label is " + quote(got) + " (frame " +
                                              std::to_string(c.driver.currentFrame(a[0])) + ")");
         }});
  t.add({"expect frame", "PATH N", "the clip stands on frame N", 2, 2, false, nonNegativeInt(1, "N"),
         [](RunContext& c, Args a) {
           int got = c.driver.currentFrame(a[0]);
           // The int is compared with the 64-bit value as parsed, so a huge N can't wrap round and
           // match by accident.
           if (got != toInt(a[1])) throw StepFailure("frame is " + std::to_string(got));
         }});
  t.add({"expect playing", "PATH", "the clip's playhead is moving", 1, 1, false, nullptr, [](RunContext& c, Args a) {
           if (!c.driver.clip(a[0]).isPlaying())
             throw StepFailure("it is stopped on frame " + std::to_string(c.driver.currentFrame(a[0])));
         }});
  t.add({"expect stopped", "PATH", "the clip's playhead stands still", 1, 1, false, nullptr, [](RunContext& c, Args a) {
           if (c.driver.clip(a[0]).isPlaying())
             throw StepFailure("it is playing (frame " + std::to_string(c.driver.currentFrame(a[0])) + ")");
         }});
  t.add({"expect visible", "PATH", "the object and all its ancestors are visible", 1, 1, false, nullptr,
         [](RunContext& c, Args a) {
           if (!c.driver.visible(a[0])) throw StepFailure("it is hidden");
         }});
  // The object has to exist: visible() looks it up with get(), which throws on a missing path. Use
  // "expect missing" for an object that should be gone.
  t.add({"expect hidden", "PATH", "the object exists but it or an ancestor is hidden", 1, 1, false, nullptr,
         [](RunContext& c, Args a) {
           if (c.driver.visible(a[0])) throw StepFailure("it is visible");
         }});
  t.add({"expect exists", "PATH", "the path names an object", 1, 1, false, nullptr, [](RunContext& c, Args a) {
           c.driver.get(a[0]);
         }});
  // Passes whichever part of the path fails to resolve, so a misspelt parent also satisfies it.
  t.add({"expect missing", "PATH", "the path names no object", 1, 1, false, nullptr, [](RunContext& c, Args a) {
           if (c.driver.exists(a[0])) throw StepFailure("it exists");
         }});
  t.add({"expect text", "PATH TEXT", "the text field shows TEXT (rest of the line)", 2, 2, true, nullptr,
         [](RunContext& c, Args a) {
           std::string got = c.driver.text(a[0]);
           if (got != a[1]) throw StepFailure("text is " + quote(got));
         }});
  t.add({"expect focus", "PATH", "the text field has the keyboard focus", 1, 1, false, nullptr,
         [](RunContext& c, Args a) {
           // get() comes first so that a wrong path is reported as such and not as a missing
           // focus. Focus is then compared by address, so another field of the same name does not
           // count.
           const stage::DisplayObject& field = c.driver.get(a[0]);
           const stage::TextField* focus = c.driver.stage().focus();
           if (focus != &field)
             throw StepFailure(focus ? "the focus is on " + c.driver.pathOf(*focus) : "no field has the focus");
         }});
  t.add({"expect sound", "NAME [COUNT]", "NAME has played since the start (exactly COUNT times)", 1, 2, false,
         nonNegativeInt(1, "COUNT"), [](RunContext& c, Args a) {
           int got = c.driver.soundCount(a[0]);
           // Without COUNT one play is enough; with it the number must match exactly. "expect
           // sound click 0" therefore asserts that click has not played since the start.
           bool ok = a.size() == 2 ? got == toInt(a[1]) : got > 0;
           if (ok) return;
           std::string played;
           for (const auto& s : c.driver.sounds()) played += (played.empty() ? "" : ", ") + s.name;
           throw StepFailure("played " + std::to_string(got) + " times (sounds so far: " +
                             (played.empty() ? "none" : played) + ")");
         }});
  t.add({"expect x", "PATH X", "the object's x in its parent", 2, 2, false, number(1, "X"),
         [](RunContext& c, Args a) { expectCoordinate(c, a, true); }});
  t.add({"expect y", "PATH Y", "the object's y in its parent", 2, 2, false, number(1, "Y"),
         [](RunContext& c, Args a) { expectCoordinate(c, a, false); }});
  t.add({"expect pixel", "X Y #RRGGBB [TOL]", "the drawn stage has that colour at X Y (each channel within TOL, default 8)",
         3, 4, false,
         [](Args a) -> std::string {
           double v;
           std::uint32_t rgb;
           std::int64_t tol;
           if (!parseNumber(a[0], v) || !parseNumber(a[1], v)) return "X Y must be numbers";
           if (!parseColor(a[2], rgb)) return "colour must be #RRGGBB, got \"" + a[2] + "\"";
           if (a.size() == 4 && (!parseInt(a[3], tol) || tol < 0)) return "TOL must be a whole number >= 0";
           return "";
         },
         [](RunContext& c, Args a) {
           std::uint32_t want = 0;
           parseColor(a[2], want);
           // TOL is the permitted difference per channel, not a sum over the three.
           int tol = a.size() == 4 ? static_cast<int>(toInt(a[3])) : 8;
           std::uint32_t got = c.driver.pixel({toNumber(a[0]), toNumber(a[1])});
           // Compares red, green and blue in turn and ignores alpha. With the default tolerance,
           // want #336699 accepts a red of 0x3A (7 away) but refuses 0x3C (9 away), however well
           // the other channels match.
           for (int shift : {16, 8, 0}) {
             int g = static_cast<int>((got >> shift) & 0xff), w = static_cast<int>((want >> shift) & 0xff);
             if (std::abs(g - w) > tol) {
               char buf[16];
               std::snprintf(buf, sizeof buf, "#%06X", got & 0xffffffu);
               throw StepFailure(std::string("colour is ") + buf);
             }
           }
         }});
}

}  // namespace mv::testing
