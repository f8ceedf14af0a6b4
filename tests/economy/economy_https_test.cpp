// The gift, the version check and a walkthrough page against the loopback asset host over HTTPS,
// through the hub's loop-driven client; the time limit against a host that never answers.
#ifdef MV_HAVE_ASSET_HOST
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "economy_fixture.hpp"
#include "mv/hub/http_client.hpp"
#include "mv/tools/asset_host.hpp"

namespace mv::hub::economy::testing {
namespace {

namespace fs = std::filesystem;

// Holds a certificate and key for the loopback host in a temporary folder. The process id in the
// folder's name keeps test runs at the same time apart, and the destructor removes the folder.
struct Certificate {
  fs::path dir, cert, key;
  Certificate() {
    dir = fs::temp_directory_path() / ("mv-economy-cert-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    cert = dir / "cert.pem";
    key = dir / "key.pem";
    std::string error;
    // A fatal assertion returns from its function and cannot be used in a constructor, so the
    // failure is recorded and the set-up goes on.
    if (!tools::makeLoopbackCertificate(cert, key, error)) ADD_FAILURE() << error;
  }
  ~Certificate() {
    // With an error code remove_all reports a failure instead of throwing, which a destructor must
    // not do.
    std::error_code ec;
    fs::remove_all(dir, ec);
  }
};

// Made on first use, shared by the tests of this process and removed when it exits.
const Certificate& certificate() {
  static Certificate c;
  return c;
}

class OverHttps : public EconomyTest {
 protected:
  // The settings and the getter factory must be in place before the base SetUp runs, because that
  // call builds the economy from them.
  void SetUp() override {
    tools::AssetHostOptions o;
    o.moduleFolder = certificate().dir;
    o.certFile = certificate().cert;
    o.keyFile = certificate().key;
    o.version = "1.0";
    o.fixedTime = kNow;
    std::string error;
    ASSERT_TRUE(host_.start(o, error)) << error;
    config_.settings.timeServer = host_.origin() + "/";
    config_.settings.walkthroughFolder = host_.origin() + "/walkthrough/";
    // Time limits run on the stage's clock, which pumpUntil moves 10 ms for at least 2 ms of real
    // sleep. Its 10 real seconds thus make at most 5000 turns or 50000 ms, so a limit of 60000
    // does not strike during one wait.
    config_.settings.timeRequestTimeoutMs = 60000;
    config_.settings.versionRequestTimeoutMs = 60000;
    config_.assetHost = host_.origin();
    client_ = std::make_unique<HttpClient>(HttpOptions{.caFile = certificate().cert.string()});
    makeHttp_ = [this](stage::Stage& stage) { return std::make_unique<HttpClientGetter>(*client_, stage); };
    EconomyTest::SetUp();
  }
  // The getter goes first, while its client and stage still exist.
  void TearDown() override {
    // app_ is null when an assertion ended SetUp before the base part ran; TearDown is called even
    // then.
    if (app_) app_->realHttp.reset();
  }
  // Moves the clock and the client on until `done` holds (at most a few seconds of real time).
  template <class F>
  bool pumpUntil(F done) {
    auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done()) {
      if (std::chrono::steady_clock::now() > limit) return false;
      client_->poll();
      driver_.advance(10);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
  }
  bool seen(std::string_view prefix) {
    for (const std::string& r : host_.requests())
      if (r.rfind(prefix, 0) == 0) return true;
    return false;
  }

  static constexpr std::int64_t kNow = 1700000000;
  tools::AssetHost host_;
  // Members of this class are destroyed before those of the base, so the client would be gone
  // while the app still held its getter.
  std::unique_ptr<HttpClient> client_;
};

TEST_F(OverHttps, GiftOpensOnTheServerClockAndComesDueADayLater) {
  economy().gift().setDraw([] { return 71; });
  // The base SetUp has already entered level select, which sends this version check.
  ASSERT_TRUE(pumpUntil([&] { return seen("/verxml/Mirevault.xml?"); }));
  economy().earnCoins(0);
  tap("mcEarnCoins.mcGiftBox");
  ASSERT_TRUE(pumpUntil([&] { return clip("mcEarnCoins.mcGiftBox").currentFrame() == 3; }));
  EXPECT_TRUE(seen("/games/GetDate1.php?id="));
  EXPECT_EQ(host().lastGift, kNow);
  ASSERT_TRUE(pumpUntil([&] { return host().coins == 110; }));
  EXPECT_EQ(clip("mcEarnCoins.mcGiftBox").currentFrame(), 2);
  // The opening's request has the same prefix and would end the next wait at once.
  host_.clearRequests();
  ASSERT_TRUE(pumpUntil([&] { return seen("/games/GetDate1.php?id="); }));  // the check after it
  tap("mcEarnCoins.btnClose");

  host_.setFixedTime(kNow + 86399);
  economy().earnCoins(0);
  host_.clearRequests();
  // A request seen by the host may still lack its reply on this side. Waiting for an idle client
  // makes sure the frame is read after the answer has arrived.
  ASSERT_TRUE(pumpUntil([&] { return seen("/games/GetDate1.php?id=") && !client_->busy(); }));
  EXPECT_EQ(clip("mcEarnCoins.mcGiftBox").currentFrame(), 2);
  tap("mcEarnCoins.btnClose");

  host_.setFixedTime(kNow + 86400);
  economy().earnCoins(0);
  ASSERT_TRUE(pumpUntil([&] { return clip("mcEarnCoins.mcGiftBox").currentFrame() == 1; }));
  EXPECT_TRUE(host().flag(Flag::isGiftBoxAvaiable));
}

// The configured version is 2.3, so 2.4 brings up the popup, while 2.3, 2.2 and the three-part
// 2.4.1 do not. As the first case leaves the popup showing, the second also proves that entering
// level select again hides it.
TEST_F(OverHttps, VersionCheckComparesTheHostsVersion) {
  struct Case {
    const char* version;
    bool shows;
  };
  for (Case c : {Case{"2.4", true}, Case{"2.3", false}, Case{"2.2", false}, Case{"2.4.1", false}}) {
    SCOPED_TRACE(c.version);
    host_.setVersion(c.version);
    host_.clearRequests();
    economy().enterLevelSelect();
    ASSERT_TRUE(pumpUntil([&] { return seen("/verxml/Mirevault.xml?") && !client_->busy(); }));
    driver_.frames(1);
    EXPECT_EQ(visible("versionPopup"), c.shows);
  }
}

TEST_F(OverHttps, UnreachableServerIsAFailedRequest) {
  // Lets the start-up version check finish, so that the due check is the request that meets the
  // stopped host.
  ASSERT_TRUE(pumpUntil([&] { return !client_->busy(); }));
  host_.stop();
  host().flag(Flag::isGiftBoxAvaiable) = false;
  host().lastGift = kNow;
  economy().earnCoins(0);
  ASSERT_TRUE(pumpUntil([&] { return visible("mcEarnCoins.mcSeverNotConnect"); }));
  EXPECT_EQ(host().lastGift, kNow);
}

TEST_F(OverHttps, WalkthroughPageOpensItsAddressAsOneArgument) {
  host().coins = 25;
  economy().walkthroughFun(30);
  tap("mcWalkthrough.btnConfirm");
  ASSERT_EQ(host().browser.opened.size(), 1u);
  // The recorded entry is the argument list: the command and then the whole address as a single
  // element.
  EXPECT_EQ(host().browser.opened[0], (std::vector<std::string>{"xdg-open", host_.origin() + "/walkthrough/game30.html"}));
  // Addresses that are no web page never reach the opener.
  for (const char* bad : {"file:///etc/passwd", "javascript:alert(1)", "https://a b", "--help", "https://"})
    EXPECT_FALSE(host().openInBrowser(bad)) << bad;
  EXPECT_EQ(host().browser.opened.size(), 1u);
}

// The socket listens but accepts nothing, so the TLS handshake gets no answer and the time limit
// has to end the request. The limit is counted on the stage's clock, so the test does not wait
// three real seconds.
TEST(EconomyHttpGetter, AHostThatNeverAnswersTimesOut) {
  int listener = ::socket(AF_INET, SOCK_STREAM, 0);
  ASSERT_GE(listener, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // The port was left at 0, so the system picks a free one; getsockname reads it back for the
  // address.
  ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
  ASSERT_EQ(::listen(listener, 4), 0);
  socklen_t len = sizeof a;
  ::getsockname(listener, reinterpret_cast<sockaddr*>(&a), &len);
  std::string url = "https://127.0.0.1:" + std::to_string(ntohs(a.sin_port)) + "/games/GetDate1.php?id=1";

  stage::Stage stage;
  HttpClient client({.caFile = certificate().cert.string()});
  std::optional<long> status;
  {
    HttpClientGetter getter(client, stage);
    getter.get(url, 3000, [&](long s, std::string) { status = s; });
    // One millisecond short of the limit nothing may be reported; the next one brings status 0,
    // the mark of a failed request.
    stage.advance(2999);
    client.poll();
    EXPECT_FALSE(status);
    stage.advance(1);
    ASSERT_TRUE(status);
    EXPECT_EQ(*status, 0);
    EXPECT_FALSE(client.busy());
    // A getter that goes away takes its time limits with it.
    getter.get(url, 1000, [&](long s, std::string) { status = s + 1000; });
  }
  // Goes past the second request's 1000 ms. Its callback adds 1000 to the status, so a time-out
  // reported after the getter's end would leave 1000 here and not 0.
  stage.advance(2000);
  EXPECT_EQ(*status, 0);
  ::close(listener);
}

}  // namespace
}  // namespace mv::hub::economy::testing
#endif
