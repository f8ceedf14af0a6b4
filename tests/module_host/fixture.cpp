/*
 * Builds the surroundings a game page needs: an HTTPS host on loopback, a stage filled from the
 * hub's pack, and a hub that records calls and writes its save object to disk. A test opens a game
 * through FakeHub, then steps frames with the driver while real time passes for the network. Host
 * and client share one certificate, which the host serves and the client takes as its CA.
 */
#include "fixture.hpp"

#include <chrono>
#include <fstream>
#include <iterator>
#include <thread>

#include "mv/amf/value_file.hpp"
#include "mv/stage/library.hpp"
#include "mv/stage/stage.hpp"

namespace fs = std::filesystem;

namespace mv::testing {

std::vector<std::uint8_t> readBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  // A file that cannot be opened gives an empty vector, not an error.
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

namespace {

struct Certificate {
  fs::path dir, cert, key;
  Certificate() {
    // The process id keeps test programs running at the same time out of each other's folder.
    dir = fs::temp_directory_path() / ("mv-host-cert-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    cert = dir / "cert.pem";
    key = dir / "key.pem";
    std::string error;
    if (!tools::makeLoopbackCertificate(cert, key, error)) ADD_FAILURE() << error;
  }
  ~Certificate() {
    // With an error_code a failed delete is ignored instead of throwing from the destructor.
    std::error_code ec;
    fs::remove_all(dir, ec);
  }
};

Certificate& certificateFiles() {
  // Made on first use and removed at program exit, so the files outlast the host and client of
  // each test.
  static Certificate c;
  return c;
}

}  // namespace

const fs::path& LoopbackHost::certificate() { return certificateFiles().cert; }
const fs::path& LoopbackHost::key() { return certificateFiles().key; }

void LoopbackHost::start(const fs::path& folder, int port, bool chunked) {
  options.moduleFolder = folder;
  options.certFile = certificate();
  options.keyFile = key();
  options.port = port;
  options.chunked = chunked;
  std::string error;
  // ASSERT_TRUE leaves this function only; the calling test goes on with the failure recorded.
  ASSERT_TRUE(host.start(options, error)) << error;
}

FakeHub::FakeHub(Driver& d) : driver(d) {
  client.setCaFile(LoopbackHost::certificate().string());
  for (auto& g : games) g = amf::Object::create();
  saveFile = d.dataDir() / "mireVault.conf";

  static std::shared_ptr<stage::Library> hubLibrary = Driver::loadPack(MV_HUB_PACK);
  stage::Stage& s = d.stage();
  s.addSource(hubLibrary);
  auto screen = std::make_unique<stage::Clip>();
  screen->setName("hubPage");
  auto place = [&](const char* symbol, const char* name, double x, double y) {
    std::unique_ptr<stage::Clip> c = s.createSymbol(symbol);
    if (!c) {
      ADD_FAILURE() << "no symbol " << symbol << " in the hub pack";
      // An empty clip under the expected name keeps later lookups by path from failing as well.
      c = std::make_unique<stage::Clip>();
    }
    c->setName(name);
    c->setPosition(x, y);
    screen->addChild(std::move(c));
  };
  // The stacking of the hub's game page, bottom to top.
  place("text.loading", "loadTxt", 250, 226.75);
  place("LoaderBar1", "LoaderBar1", 240, 262);
  place("LoaderBar", "LoaderBar", 240, 262);
  place("LoadError", "txtInfo1", 220, 222);
  place("RetryButton", "refresBtn", 400, 322);
  place("ModuleContainer", "MC", 0, 0);
  place("SocialPopup", "socialPopUps", 0, 0);
  place("GameLanguagePanel", "languagePanel", 30, 66);
  place("ContinueButton", "Titlecontinue5", 290, 408);
  pageClip = s.root().addChild(std::move(screen));
}

// The page leaves here, while the client, stage reference and records it reaches through this hub
// still exist.
FakeHub::~FakeHub() { page.leave(); }

stage::Stage& FakeHub::stage() { return driver.stage(); }

const hub::ModuleSources FakeHub::moduleSources() { return {moduleDir, &digests, &client, &driver.stage()}; }

amf::ObjectPtr FakeHub::Game(int n) {
  // Numbers outside 1 to 100 get a fresh object that is stored nowhere, so what is written to it
  // is lost.
  if (n < 1 || n > 100) return amf::Object::create();
  return games[static_cast<std::size_t>(n)];
}

// Files the record under the open game, ssst_, both in its slot and in the save object. A null
// record skips that step, but the coins and the file are still written. The count in writes rises
// only after a successful write.
void FakeHub::storeData1(amf::ObjectPtr record) {
  if (record) {
    games[static_cast<std::size_t>(ssst_)] = record;
    save->set("Game" + std::to_string(ssst_), record);
  }
  save->set("tcoin", coins);
  auto r = amf::writeValueFile(saveFile, save);
  ASSERT_TRUE(r.ok()) << r.message;
  ++writes;
}

void FakeHub::showScreen(std::string_view label) {
  screens.emplace_back(label);
  page.leave();
}

void FakeHub::openGame(int n) {
  ssst_ = n;
  // Number and address must be in place before setUp, as the page can get them only through ssst()
  // and urlstr().
  urlstr_ = hub::moduleAddress(n, remoteFolder);
  page.setUp();
}

amf::ObjectPtr FakeHub::savedFile() const {
  amf::ReadOptions options;
  options.keepAsideBad = false;
  auto r = amf::readValueFile(saveFile, options);
  EXPECT_TRUE(r.ok()) << r.message;
  return r.ok() ? r.value.asObject() : nullptr;
}

void GamePageTest::SetUp() {
  driver.start([this](Driver& d) -> std::shared_ptr<void> {
    hub = std::make_shared<FakeHub>(d);
    return hub;
  });
}

void GamePageTest::TearDown() { hub.reset(); }

// A condition that already holds costs no frame. After each frame done is called up to twice, so
// it must tolerate repeated calls.
bool GamePageTest::runUntil(const std::function<bool()>& done, double seconds) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    driver.frames(1);
    if (!done()) std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  return true;
}

void GamePageTest::playNewGame() {
  driver.tap("gameMc.playBtn");
  ASSERT_EQ(label(), "inst");
  driver.tap("gameMc.goBtn");
  ASSERT_EQ(label(), "game");
  // These 10 ms carry the game past the short delay before its clock starts, so later advances of
  // 1000 count whole seconds.
  driver.advance(10);
}

void GamePageTest::trust(int game, const fs::path& file) {
  hub->digests.set(game, hub::sha256(readBytes(file)));
}

}  // namespace mv::testing
