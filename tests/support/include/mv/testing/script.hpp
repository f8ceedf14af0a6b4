#pragma once
// Plain-text test scripts: one step per line, played against a Driver.
//
//   # a comment (whole lines only)
//   tap gameMc.zoom5
//   expect label gameMc main2
//
// A step is a command name ("tap", or "expect" and a kind: "expect label") and its arguments,
// separated by blanks. A word may be "quoted" to hold blanks; inside quotes \" and \\ escape.
// A command whose last argument is free text ("type", "expect text") takes the rest of the line,
// with one pair of surrounding quotes removed if present (so "" is the empty text).
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace mv::testing {

class Driver;

struct ScriptStep {
  int line = 0;                   // 1-based line in the script
  std::string command;            // "tap", "expect label"
  std::vector<std::string> args;
  std::string source;             // the line as written, without surrounding blanks
};

struct Script {
  std::string name;               // used in messages: "demo.mvs"
  std::vector<ScriptStep> steps;
};

// A step that did not hold. The message says why; the runner prefixes the line.
class StepFailure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct RunContext {
  Driver& driver;
  std::ostream* log = nullptr;    // echo of each step (--verbose); null = quiet
};

struct Command {
  using Check = std::function<std::string(const std::vector<std::string>& args)>;
  using Run = std::function<void(RunContext&, const std::vector<std::string>& args)>;

  std::string name;               // "tap" or "expect label"
  std::string usage;              // the arguments as help shows them: "PATH LABEL"
  std::string help;               // one line
  int minArgs = 0;
  int maxArgs = 0;
  bool restOfLine = false;        // the last argument is free text
  Check check;                    // parse-time check of the arguments; "" = fine; may be empty
  Run run;                        // throws StepFailure (or any std::exception) when the step fails
};

// The commands a script may use, in the order help lists them.
class CommandTable {
 public:
  // Built-in steps and expectations plus every command added with registerCommand().
  static CommandTable standard();

  void add(Command command);      // replaces a command of the same name
  const Command* find(std::string_view name) const;
  const std::vector<Command>& commands() const { return commands_; }
  // "  tap PATH               tap the object ..." one line per command.
  std::string help() const;

 private:
  std::vector<Command> commands_;
};

// Adds a command to every standard table made afterwards: how a library extends the language
// (the hub adds `expect save KEY VALUE`). Call it from a static CommandRegistration.
void registerCommand(Command command);

struct CommandRegistration {
  explicit CommandRegistration(Command command) { registerCommand(std::move(command)); }
};

struct ParseError {
  int line = 0;
  std::string message;
};

struct ParseResult {
  Script script;
  std::vector<ParseError> errors;  // every bad line, in order; the script is unusable if any
  bool ok() const { return errors.empty(); }
};

ParseResult parseScript(std::string_view text, std::string name, const CommandTable& table);

struct RunResult {
  bool ok = true;
  int line = 0;                   // of the failed step
  std::string message;            // "demo.mvs:12: expect label door open: label is \"closed\""
};

// Plays the steps in order and stops at the first that fails.
RunResult runScript(const Script& script, const CommandTable& table, RunContext& context);

// Splits a line into words as the parser does; exposed for tests.
// Returns false with `error` set on an unterminated quote.
bool splitWords(std::string_view line, std::vector<std::string>& words, std::string& error);

}  // namespace mv::testing
