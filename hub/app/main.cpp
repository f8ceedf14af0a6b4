// The Mirevault desktop program: the hub in a window, or a library symbol when --pack or --symbol is given.
#include <stdlib.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "mv/desktop/desktop.hpp"
#include "mv/stage/memory.hpp"
#include "mv/hub/app.hpp"
#include "mv/hub/services/desktop_services.hpp"
#include "mv/stage/library.hpp"
#include "mv/stage/lifecycle.hpp"
#include "mv/stage/software_renderer.hpp"
#include "mv/stage/sound.hpp"
#include "mv/stage/stage.hpp"

namespace fs = std::filesystem;
using namespace mv;

namespace {

// The defaults named here are written out again in defaultDataDir, Options, parse and screenshot,
// so a change there needs one here too.
constexpr const char* kUsage =
    "Usage: mirevault [options]\n"
    "  --data-dir DIR      where the save files live (default $XDG_DATA_HOME/mirevault,\n"
    "                      or ~/.local/share/mirevault)\n"
    "  --asset-host URL    the HTTPS host of the fetched modules (default: the built-in one)\n"
    "  --pack FILE         show a symbol of this pack instead of the hub (default packs/demo.pack)\n"
    "  --symbol NAME       show this symbol instead of the hub (default DemoRoot)\n"
    "  --screenshot FILE   without a window: play N virtual milliseconds, write a PNG, exit;\n"
    "                      the save files are those of --data-dir, else a temporary folder\n"
    "  --after-ms N        the N for --screenshot (default 0)\n"
    "  --size WxH          window size (default 1280x768, at least 400x240, at most the\n"
    "                      display); the PNG's size with --screenshot (default 1600x960)\n"
    "  --no-sound          do not open an audio device\n"
    "  --version           print the version\n";

// parse fills this once, and main and its helpers then only read it, apart from dataDir, which
// main replaces for a screenshot without --data-dir.
struct Options {
  fs::path dataDir;
  // Tells a folder the user chose from the default one: a screenshot may use the first but not the
  // second.
  bool dataDirGiven = false;
  fs::path pack;
  std::string symbol;
  std::string assetHost;
  bool library = false;  // a library symbol instead of the hub
  std::string screenshot;
  std::int64_t afterMs = 0;
  // The window's size. A screenshot uses it only when sizeGiven is set and is 1600x960 otherwise.
  int width = 1280, height = 768;
  bool sizeGiven = false;
  bool sound = true;
};

// Asks the system for the running program's own path, so the bundled packs are found whatever the
// working directory is. If the link cannot be read, the working directory has to do.
fs::path programDir() {
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  return ec ? fs::current_path() : exe.parent_path();
}

fs::path defaultDataDir() {
  // A variable that is set but empty counts as unset and passes the choice on to the next one.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return fs::path(xdg) / "mirevault";
  if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local/share/mirevault";
  return fs::current_path() / "mirevault-data";
}

// Parses argv; returns an exit code when the program should stop right away.
std::optional<int> parse(int argc, char** argv, Options& o) {
  o.dataDir = defaultDataDir();
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    // Moves `i` on to the value, so the loop does not read it as an option. When there is none,
    // `i` stays put and the message can still name the option.
    auto value = [&]() -> const char* {
      if (i + 1 >= argc) {
        std::fprintf(stderr, "mirevault: %s needs a value\n%s", argv[i], kUsage);
        return nullptr;
      }
      return argv[++i];
    };
    const char* v = nullptr;
    if (arg == "--help" || arg == "-h") {
      std::fputs(kUsage, stdout);
      return 0;
    } else if (arg == "--version") {
      std::printf("mirevault %.*s\n", static_cast<int>(stage::applicationVersion().size()),
                  stage::applicationVersion().data());
      return 0;
    } else if (arg == "--no-sound") {
      o.sound = false;
    } else if (arg == "--data-dir" || arg == "--pack" || arg == "--symbol" || arg == "--screenshot" ||
               arg == "--after-ms" || arg == "--size" || arg == "--asset-host") {
      // Every usage error returns 2; failures later in main return 1.
      if (!(v = value())) return 2;
      if (arg == "--data-dir") o.dataDir = v, o.dataDirGiven = true;
      else if (arg == "--pack") o.pack = v, o.library = true;
      else if (arg == "--symbol") o.symbol = v, o.library = true;
      else if (arg == "--asset-host") o.assetHost = v;
      else if (arg == "--screenshot") o.screenshot = v;
      else if (arg == "--after-ms") {
        char* end = nullptr;
        o.afterMs = std::strtoll(v, &end, 10);
        // *end is the first character strtoll did not take, so "12x" is refused; an empty value is
        // caught by the test of *v.
        if (!*v || *end || o.afterMs < 0) {
          std::fprintf(stderr, "mirevault: --after-ms wants a number of milliseconds, not '%s'\n", v);
          return 2;
        }
      } else if (std::sscanf(v, "%dx%d", &o.width, &o.height) != 2 || o.width <= 0 || o.height <= 0 ||
                 o.width > 16384 || o.height > 16384) {
        // The other options with a value are handled above, so only --size gets this far. Each
        // side must lie between 1 and 16384.
        std::fprintf(stderr, "mirevault: --size wants WxH, not '%s'\n", v);
        return 2;
      } else {
        o.sizeGiven = true;
      }
    } else {
      std::fprintf(stderr, "mirevault: unknown option '%s'\n%s", argv[i], kUsage);
      return 2;
    }
  }
  // Either option alone selects the library, and the other is filled in: --symbol Foo looks for
  // Foo in packs/demo.pack beside the program.
  if (o.library) {
    if (o.pack.empty()) o.pack = programDir() / "packs" / "demo.pack";
    if (o.symbol.empty()) o.symbol = "DemoRoot";
  }
  // Searching from position 0 only makes this a test of the prefix. An empty host passes and keeps
  // the built-in one.
  if (!o.assetHost.empty() && o.assetHost.rfind("https://", 0) != 0) {
    std::fprintf(stderr, "mirevault: --asset-host wants an https:// address, not '%s'\n", o.assetHost.c_str());
    return 2;
  }
  return std::nullopt;
}

// Puts the hub on the stage; null with a message when it cannot.
std::unique_ptr<hub::HubApp> startHub(stage::Stage& stage, stage::Lifecycle& lifecycle, const Options& o) {
  std::error_code ec;
  fs::create_directories(o.dataDir, ec);
  // Not fatal here: the message names the folder, and HubApp::start still decides whether the hub
  // can run. A folder that already exists is no error.
  if (ec) std::fprintf(stderr, "mirevault: cannot create the data folder %s: %s\n", o.dataDir.c_str(), ec.message().c_str());
  hub::HubOptions options;
  options.dataDir = o.dataDir;
  if (!o.assetHost.empty()) options.settings.setAssetHost(o.assetHost);
  // The outside services' desktop stand-ins, which the player can use.
  auto browser = std::make_shared<hub::services::DesktopBrowserOpener>();
  options.services.browser = browser;
  options.services.ads = std::make_shared<hub::services::DesktopAdService>(stage);
  // The callback holds its own reference to the browser and its own copy of the page address, so
  // it stays valid after `options` is moved into the hub below.
  options.services.rating = std::make_shared<hub::services::DesktopRatingPrompt>(
      stage, [browser, page = options.settings.storePage] { browser->open(page); });
  options.services.push = std::make_shared<hub::services::DesktopPushService>(stage);
  options.services.social = std::make_shared<hub::services::DesktopSocialService>(stage);
  std::string error;
  // `options` is given away here and must not be read afterwards.
  auto app = hub::HubApp::start(stage, lifecycle, std::move(options), &error);
  if (!app) std::fprintf(stderr, "mirevault: %s\n", error.c_str());
  return app;
}

// Puts the library's symbol on the stage; false with a message when it cannot.
bool showLibrary(stage::Stage& stage, const Options& o) {
  auto library = stage::Library::fromPackFile(o.pack);
  if (!library) {
    std::fprintf(stderr, "mirevault: %s\n", library.error().message().c_str());
    return false;
  }
  // The stage must know the library before it can create a symbol from it by name.
  stage.addSource(*library);
  auto clip = stage.createSymbol(o.symbol);
  if (!clip) {
    std::fprintf(stderr, "mirevault: %s has no symbol '%s'\n", o.pack.c_str(), o.symbol.c_str());
    return false;
  }
  // The stage's root owns the clip from here on.
  stage.root().addChild(std::move(clip));
  return true;
}

// A fresh folder for a screenshot's save files, removed when the run ends: a picture of the
// hub must not rewrite the player's own save.
class TemporaryDataDir {
 public:
  TemporaryDataDir() {
    std::error_code ec;
    std::string pattern = (fs::temp_directory_path(ec) / "mirevault-shot-XXXXXX").string();
    // Without a usable temporary folder the pattern would have no proper parent, so /tmp is named
    // directly.
    if (ec) pattern = "/tmp/mirevault-shot-XXXXXX";
    // mkdtemp replaces the X's in the string itself, so `pattern` then holds the real name. On
    // failure path_ stays empty, which is how main notices.
    if (::mkdtemp(pattern.data())) path_ = pattern;
  }
  ~TemporaryDataDir() {
    std::error_code ec;
    // Removes the folder with everything in it, and ignores errors because a destructor has nobody
    // to report them to.
    if (!path_.empty()) fs::remove_all(path_, ec);
  }
  // A copy would remove the folder while the other object still uses it.
  TemporaryDataDir(const TemporaryDataDir&) = delete;
  TemporaryDataDir& operator=(const TemporaryDataDir&) = delete;
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

// Plays the stage forward in virtual time and draws it once in software, with no window or
// display. The backend that only records sounds is set before the first advance, so playback never
// reaches an audio device.
int screenshot(stage::Stage& stage, const Options& o) {
  stage.setSoundBackend(std::make_shared<stage::RecordingSoundBackend>());
  stage.advance(o.afterMs);
  stage::SoftwareRenderer renderer(o.sizeGiven ? o.width : 1600, o.sizeGiven ? o.height : 960);
  renderer.render(stage.buildDrawList());
  std::string error;
  if (!stage::writePng(renderer.snapshot(), o.screenshot, &error)) {
    std::fprintf(stderr, "mirevault: cannot write the screenshot: %s\n", error.c_str());
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  mv::stage::returnLargeBlocksToTheSystem();
  Options o;
  if (auto code = parse(argc, argv, o)) return *code;

  // Declared before the stage and the hub so that it is destroyed after both: the save folder
  // stays until the hub is gone.
  std::optional<TemporaryDataDir> shotData;
  if (!o.screenshot.empty() && !o.dataDirGiven) {
    shotData.emplace();
    if (shotData->path().empty()) {
      std::fprintf(stderr, "mirevault: cannot create a temporary data folder for the screenshot\n");
      return 1;
    }
    // Must happen before startHub, which creates the folder and hands it to the hub.
    o.dataDir = shotData->path();
  }
  stage::Stage stage;
  stage.setTextRasterizer(stage::defaultTextRasterizer());
  if (!o.screenshot.empty()) {
    stage::HeadlessLifecycle lifecycle;
    std::unique_ptr<hub::HubApp> hubApp;
    // The hub is kept in a variable outside the condition so that it lives on while the picture is
    // taken. It is declared after the lifecycle and so goes before it.
    if (o.library ? !showLibrary(stage, o) : !(hubApp = startHub(stage, lifecycle, o))) return 1;
    return screenshot(stage, o);
  }
  // Done before the window is opened, so a bad pack or symbol name ends the program without a
  // window appearing.
  if (o.library && !showLibrary(stage, o)) return 1;

  desktop::WindowOptions window;
  window.width = o.width;
  window.height = o.height;
  window.sound = o.sound;
  desktop::Desktop app(stage, window);
  std::string error;
  if (!app.open(&error)) {
    std::fprintf(stderr, "mirevault: %s\n", error.c_str());
    return 1;
  }
  // The hub saves on close requests (window, SIGTERM) itself; it goes before the window.
  std::unique_ptr<hub::HubApp> hubApp;
  // Comes after open() and uses the window's own lifecycle, through which the hub hears of close
  // requests.
  if (!o.library && !(hubApp = startHub(stage, app.lifecycle(), o))) return 1;
  // With a library symbol there is no hub and nothing to save, so a close request gets a handler
  // that does nothing.
  if (o.library) app.lifecycle().handlers().closeRequested = [] {};
  return app.run();
}
