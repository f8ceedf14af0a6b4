/*
 * Parses line-based test scripts into steps and runs them against a table of named commands.
 * Parsing splits each line into words, looks up the command, checks its arguments and gathers
 * errors by line, so one pass can report several bad lines. Running looks each command up again by
 * name and stops at the first failure. Commands registered as extras reach a table only when
 * standard() builds it.
 */
#include "mv/testing/script.hpp"

#include <algorithm>
#include <ostream>
#include <sstream>

namespace mv::testing {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

std::string_view trim(std::string_view s) {
  while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
  return s;
}

// Takes one word off the front of `rest`. Returns false at the end of the line or on an error.
bool takeWord(std::string_view& rest, std::string& word, std::string& error) {
  rest = trim(rest);
  word.clear();
  // Leaves error untouched, so callers tell the end of the line from a failure by whether error is
  // empty.
  if (rest.empty()) return false;
  if (rest.front() != '"') {
    std::size_t n = 0;
    while (n < rest.size() && !isBlank(rest[n])) ++n;
    word.assign(rest.substr(0, n));
    rest.remove_prefix(n);
    return true;
  }
  for (std::size_t i = 1; i < rest.size(); ++i) {
    char c = rest[i];
    // Only an escaped quote or backslash loses its backslash; in "a\nb" both the backslash and the
    // n are kept.
    if (c == '\\' && i + 1 < rest.size() && (rest[i + 1] == '"' || rest[i + 1] == '\\')) {
      word += rest[++i];
    } else if (c == '"') {
      rest.remove_prefix(i + 1);
      if (!rest.empty() && !isBlank(rest.front())) {
        error = "text after a closing quote";
        return false;
      }
      return true;
    } else {
      word += c;
    }
  }
  error = "unterminated quote";
  return false;
}

// Free text: the rest of the line, one pair of surrounding quotes removed.
bool takeRest(std::string_view rest, std::string& text, std::string& error) {
  rest = trim(rest);
  if (rest.size() >= 1 && rest.front() == '"') {
    std::string_view inner = rest;
    // A quoted empty string succeeds with empty text, whereas an empty rest of line returns false.
    if (!takeWord(inner, text, error)) return false;
    if (!trim(inner).empty()) {
      error = "text after a closing quote";
      return false;
    }
    return true;
  }
  text.assign(rest);
  return !text.empty();
}

std::vector<Command>& extraCommands() {
  // Built on first use, so commands can be registered during static initialisation.
  static std::vector<Command> extra;
  return extra;
}

}  // namespace

// Defined with the built-in commands.
void addBuiltinCommands(CommandTable& table);

CommandTable CommandTable::standard() {
  CommandTable table;
  addBuiltinCommands(table);
  // Added after the built-ins, so an extra with the same name replaces the built-in.
  for (const Command& c : extraCommands()) table.add(c);
  return table;
}

// Replacing in place keeps names unique and the order of the help listing stable.
void CommandTable::add(Command command) {
  for (Command& c : commands_) {
    if (c.name == command.name) {
      c = std::move(command);
      return;
    }
  }
  commands_.push_back(std::move(command));
}

const Command* CommandTable::find(std::string_view name) const {
  for (const Command& c : commands_)
    if (c.name == name) return &c;
  return nullptr;
}

std::string CommandTable::help() const {
  std::ostringstream out;
  for (const Command& c : commands_) {
    std::string head = c.name + (c.usage.empty() ? "" : " " + c.usage);
    out << "  " << head;
    // Help text starts 30 columns after the indent: a 12-character head gets 18 spaces, while one
    // of 30 or more pushes its help to the next line.
    if (head.size() < 30) out << std::string(30 - head.size(), ' ');
    else out << "\n  " << std::string(30, ' ');
    out << c.help << '\n';
  }
  return out.str();
}

void registerCommand(Command command) { extraCommands().push_back(std::move(command)); }

// On failure, words still holds those read before the error.
bool splitWords(std::string_view line, std::vector<std::string>& words, std::string& error) {
  words.clear();
  error.clear();
  std::string w;
  while (takeWord(line, w, error)) words.push_back(w);
  return error.empty();
}

ParseResult parseScript(std::string_view text, std::string name, const CommandTable& table) {
  ParseResult result;
  result.script.name = std::move(name);
  int lineNo = 0;
  while (!text.empty()) {
    std::size_t eol = text.find('\n');
    std::string_view raw = text.substr(0, eol);
    // A last line without a newline consumes all remaining text, which ends the loop.
    text.remove_prefix(eol == std::string_view::npos ? text.size() : eol + 1);
    ++lineNo;
    std::string_view line = trim(raw);
    if (line.empty() || line.front() == '#') continue;

    auto fail = [&](std::string message) { result.errors.push_back({lineNo, std::move(message)}); };
    std::string_view rest = line;
    std::string word, error;
    takeWord(rest, word, error);
    std::string commandName = word;
    // Expectations are stored under two-word names, so "expect label" is looked up as one command.
    if (word == "expect") {
      if (!takeWord(rest, word, error)) {
        fail(error.empty() ? "expect needs a kind (label, frame, visible, ...)" : error);
        continue;
      }
      commandName += " " + word;
    }
    const Command* command = table.find(commandName);
    if (!command) {
      std::string known;
      bool expect = commandName.rfind("expect ", 0) == 0;
      for (const Command& c : table.commands()) {
        bool isExpect = c.name.rfind("expect ", 0) == 0;
        // Suggest only names of the same family; substr(7) below drops the "expect " prefix.
        if (expect != isExpect) continue;
        known += (known.empty() ? "" : ", ") + (expect ? c.name.substr(7) : c.name);
      }
      fail(expect ? "unknown expectation \"" + word + "\" (kinds: " + known + ")"
                  : "unknown step \"" + commandName + "\" (steps: " + known + ", expect)");
      continue;
    }

    ScriptStep step;
    step.line = lineNo;
    step.command = commandName;
    step.source.assign(line);
    bool bad = false;
    // With restOfLine the last argument is free text: maxArgs 2 means one ordinary word, then
    // everything left. The size test comes first in the loop so that takeWord does not eat into
    // that text.
    int fixedWords = command->restOfLine ? command->maxArgs - 1 : command->maxArgs;
    while (static_cast<int>(step.args.size()) < fixedWords && takeWord(rest, word, error))
      step.args.push_back(word);
    if (error.empty() && command->restOfLine && static_cast<int>(step.args.size()) == fixedWords) {
      // Finding no text is not an error here; the minArgs check below decides whether it was
      // required.
      if (takeRest(rest, word, error)) step.args.push_back(word);
    } else if (error.empty() && !command->restOfLine && !trim(rest).empty()) {
      fail(commandName + ": too many arguments (usage: " + commandName + " " + command->usage + ")");
      bad = true;
    }
    // The bad flag limits a line to one reported error, the first found.
    if (!bad && !error.empty()) {
      fail(commandName + ": " + error);
      bad = true;
    }
    if (!bad && static_cast<int>(step.args.size()) < command->minArgs) {
      fail(commandName + ": missing argument (usage: " + commandName + " " + command->usage + ")");
      bad = true;
    }
    // Runs after the count checks, so a check may index the first minArgs arguments. An empty
    // string means they are accepted.
    if (!bad && command->check) {
      std::string why = command->check(step.args);
      if (!why.empty()) {
        fail(commandName + ": " + why);
        bad = true;
      }
    }
    // Good steps are kept even when other lines fail, so callers must look at errors before
    // running the script.
    if (!bad) result.script.steps.push_back(std::move(step));
  }
  return result;
}

RunResult runScript(const Script& script, const CommandTable& table, RunContext& context) {
  for (const ScriptStep& step : script.steps) {
    if (context.log) *context.log << script.name << ':' << step.line << ": " << step.source << '\n';
    const Command* command = table.find(step.command);
    std::string why;
    // The table may differ from the one used for parsing, so the command can be absent.
    if (!command || !command->run) {
      why = "no such command in this runner";
    } else {
      // A command signals failure by throwing; exceptions not derived from std::exception pass
      // through to the caller.
      try {
        command->run(context, step.args);
        continue;
      } catch (const std::exception& e) {
        why = e.what();
      }
    }
    return {false, step.line, script.name + ":" + std::to_string(step.line) + ": " + step.source + ": " + why};
  }
  // Reached once every step has returned without throwing, or when the script has no steps.
  return {};
}

}  // namespace mv::testing
