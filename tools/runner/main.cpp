// mv-run: plays a step script against a stage root and reports the first step that fails.
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <system_error>

#include "mv/stage/library.hpp"
#include "mv/stage/memory.hpp"
#include "mv/testing/driver.hpp"
#include "mv/testing/root_providers.hpp"
#include "mv/testing/script.hpp"
#include "packs.hpp"

namespace fs = std::filesystem;
using namespace mv::testing;

namespace {

constexpr int kFailed = 1;  // a step or an expectation did not hold
constexpr int kUsage = 2;   // bad options, script or pack

// Root providers and script steps are listed from their own tables, so a newly registered one
// shows up here without an edit.
void printHelp(std::ostream& out, const CommandTable& table) {
  out << "usage: mv-run [options] SCRIPT\n"
         "\n"
         "Plays SCRIPT (a file, or - for standard input) against a stage root on a virtual clock and\n"
         "exits 0 when every step holds, 1 naming the line of the first that fails, 2 on a bad\n"
         "option, script or pack.\n"
         "\n"
         "What it plays against (one of):\n"
         "  --pack FILE --root SYMBOL  a symbol of a library pack; FILE may be a bare name, found\n"
         "                             as packs/NAME.pack beside this program\n";
  for (const RootProvider& p : rootProviders()) {
    std::string head = "--" + p.name;
    // Pads the option to 27 columns to line up with the --pack line above: "--demo" is 6
    // characters and gets 21 blanks. A name too long for the column still gets one blank.
    out << "  " << head << std::string(head.size() < 27 ? 27 - head.size() : 1, ' ') << p.help << '\n';
  }
  out << "\n"
         "Options:\n"
         "  --data-dir DIR             the application's data folder (default: a temporary one)\n"
         "  --shots DIR                where shot files go (default: the working folder)\n"
         "  --shot-size WxH            size of shot files (default: 1600x960)\n"
         "  --verbose                  echo each step as it runs\n"
         "  --help                     this text\n"
         "\n"
         "Script: one step per line; blank lines and lines starting with # are ignored. Words are\n"
         "separated by blanks; \"quote\" a word that holds blanks (\\\" and \\\\ inside quotes). TEXT takes\n"
         "the rest of the line (one pair of surrounding quotes is removed, so \"\" is empty).\n"
         "PATH names an object by instance names, dot-separated (gameMc.zoom5), from the top of the\n"
         "stage; a first name that is not at the top is looked for deeper, shallowest first. [n] is\n"
         "the n-th child counted from 0 at the bottom (menu.[2]). X Y are stage units (800 x 480).\n"
         "Time is virtual: only wait and frames move it (30 frames a second).\n"
         "\n"
         "Steps and expectations:\n"
      << table.help();
}

// Fills error only when it returns false, which happens only when a named file cannot be opened.
// An empty script is not an error here and gives an empty text.
bool readScript(const std::string& file, std::string& text, std::string& error) {
  std::ostringstream buf;
  if (file == "-") {
    buf << std::cin.rdbuf();
  } else {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
      error = file + ": cannot read the script";
      return false;
    }
    buf << in.rdbuf();
  }
  text = buf.str();
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  mv::stage::returnLargeBlocksToTheSystem();
  CommandTable table = CommandTable::standard();
  std::string packName, symbol, providerName, scriptFile;
  DriverOptions options;
  bool verbose = false;

  // Returns the exit code, so a caller can print the message and leave main in one return
  // statement.
  auto usageError = [](const std::string& message) {
    std::cerr << "mv-run: " << message << " (see mv-run --help)\n";
    return kUsage;
  };
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    // Takes the word after the option and moves i past it, so the loop does not read it again as
    // an option or script. At the end of the line it returns false and leaves out untouched.
    auto value = [&](std::string& out) {
      if (i + 1 >= argc) return false;
      out = argv[++i];
      return true;
    };
    std::string v;
    if (arg == "--help" || arg == "-h") {
      printHelp(std::cout, table);
      return 0;
    } else if (arg == "--verbose" || arg == "-v") {
      verbose = true;
    } else if (arg == "--pack") {
      if (!value(packName)) return usageError("--pack needs a FILE");
    } else if (arg == "--root") {
      if (!value(symbol)) return usageError("--root needs a SYMBOL");
    } else if (arg == "--data-dir") {
      if (!value(v)) return usageError("--data-dir needs a DIR");
      options.dataDir = v;
    } else if (arg == "--shots") {
      if (!value(v)) return usageError("--shots needs a DIR");
      options.shotDir = v;
    } else if (arg == "--shot-size") {
      int w = 0, h = 0;
      char x = 0;
      // A missing value becomes an empty string, so it fails the same check as a malformed one.
      // "1600x960" reads as 1600, 'x' and 960; each side must lie in 1 to 8192.
      std::istringstream in(value(v) ? v : "");
      if (!(in >> w >> x >> h) || x != 'x' || w <= 0 || h <= 0 || w > 8192 || h > 8192)
        return usageError("--shot-size needs WxH, e.g. 1600x960");
      options.shotWidth = w;
      options.shotHeight = h;
    } else if (arg.rfind("--", 0) == 0 && findRootProvider(arg.substr(2))) {
      // Providers are matched after the built-in options, so one named like a built-in, say
      // "verbose", could not be reached. Naming a provider twice is refused too, even the same
      // one.
      if (!providerName.empty()) return usageError("choose one root: --" + providerName + " or " + arg);
      providerName = arg.substr(2);
    } else if (arg.rfind("-", 0) == 0 && arg != "-") {
      // A lone "-" is let through to the next branch, where it becomes the script name and stands
      // for standard input.
      return usageError("unknown option " + arg);
    } else if (scriptFile.empty()) {
      scriptFile = arg;
    } else {
      return usageError("one script at a time (" + scriptFile + ", " + arg + ")");
    }
  }
  if (scriptFile.empty()) return usageError("no script given");
  if (!providerName.empty() && !packName.empty()) return usageError("choose one root: --pack or --" + providerName);
  // Without a provider, --pack and --root are needed together: the symbol is looked up in that
  // pack.
  if (providerName.empty() && (packName.empty() || symbol.empty()))
    return usageError("say what to play against: --pack FILE --root SYMBOL" +
                      std::string(rootProviders().empty() ? "" : " or a root provider"));

  std::string text, error;
  if (!readScript(scriptFile, text, error)) {
    std::cerr << "mv-run: " << error << '\n';
    return kUsage;
  }
  std::string scriptName = scriptFile == "-" ? "<stdin>" : scriptFile;
  // Parsing comes before the folders are made and the driver starts, so a script with mistakes has
  // no side effects. The command table used here must also be the one that runs the steps.
  ParseResult parsed = parseScript(text, scriptName, table);
  if (!parsed.ok()) {
    // Prints the whole list of errors, not just the first, each as name:line: message.
    for (const ParseError& e : parsed.errors) std::cerr << scriptName << ':' << e.line << ": " << e.message << '\n';
    return kUsage;
  }

  // Exceptions from here on, such as a folder that cannot be created or a pack that fails to load,
  // end with code 2. A step that does not hold comes back in the result instead and gives 1.
  try {
    // An empty path means the option was not given, and the driver is left to choose its default.
    if (!options.dataDir.empty()) fs::create_directories(options.dataDir);
    if (!options.shotDir.empty()) fs::create_directories(options.shotDir);
    Driver driver(options);
    if (!providerName.empty()) {
      // The lookup cannot give null here, since providerName is set only after the same lookup has
      // succeeded.
      driver.start(findRootProvider(providerName)->setup);
    } else {
      // A path that exists as given wins. Otherwise a name without a slash is tried beside the
      // program, so "demo" becomes packs/demo.pack there.
      driver.startSymbol(Driver::loadPack(resolvePack(packName)), symbol);
    }
    // A null stream turns the echo of steps off.
    RunContext context{driver, verbose ? &std::cout : nullptr};
    RunResult result = runScript(parsed.script, table, context);
    if (!result.ok) {
      std::cerr << result.message << '\n';
      return kFailed;
    }
    if (verbose) std::cout << scriptName << ": " << parsed.script.steps.size() << " steps passed\n";
    return 0;
  } catch (const std::exception& e) {
    std::cerr << "mv-run: " << e.what() << '\n';
    return kUsage;
  }
}
