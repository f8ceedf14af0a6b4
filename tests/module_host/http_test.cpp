// The loop-driven HTTPS client against the loopback asset host.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "fixture.hpp"

namespace mv::testing {
namespace {

// Fetches pages and module files over HTTPS from a host on this machine and checks what the client
// hands back. The host is started before a test body runs, and a test builds its own client with
// the certificate and limits it needs. A client makes progress while it is polled, so fetch starts
// a request and polls until the done handler has run, which lets a test read as if the call were
// blocking. The last test polls by hand because it waits for a request started inside another's
// handler.
class HttpTest : public ::testing::Test {
 protected:
  void SetUp() override { remote.start(MV_TEST_REMOTE_MODULES); }

  hub::HttpResult fetch(hub::HttpClient& client, const std::string& url, std::vector<hub::HttpProgress>* progress = nullptr) {
    hub::HttpResult out;
    bool done = false;
    hub::HttpHandlers h;
    // A test that passes no list still gets this handler, which then drops the reports.
    h.onProgress = [&](const hub::HttpProgress& p) {
      if (progress) progress->push_back(p);
    };
    h.onDone = [&](hub::HttpResult& r) {
      out = std::move(r);
      done = true;
    };
    client.get(url, std::move(h));
    // The steady clock keeps a change of the system time from shortening or stretching the ten
    // seconds.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done && std::chrono::steady_clock::now() < deadline) {
      client.poll();
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    // EXPECT, because ASSERT cannot be used in a function that returns a value. After a timeout
    // the caller gets a default result and the test is already marked as failed.
    EXPECT_TRUE(done) << url;
    return out;
  }
  std::string text(const hub::HttpResult& r) { return {r.body.begin(), r.body.end()}; }

  LoopbackHost remote;
};

TEST_F(HttpTest, TimeScriptAndVersionFile) {
  hub::HttpClient client({.caFile = LoopbackHost::certificate().string()});
  // With the clock fixed, the script's answer can be compared digit by digit.
  remote.host.setFixedTime(1767000000);
  remote.host.setVersion("1.2");
  auto t = fetch(client, remote.host.origin() + "/games/GetDate1.php?id=17");
  ASSERT_TRUE(t.ok) << t.error;
  EXPECT_EQ(text(t), "1767000000");
  auto v = fetch(client, remote.host.origin() + "/verxml/Mirevault.xml?4711");
  ASSERT_TRUE(v.ok) << v.error;
  EXPECT_NE(text(v).find("<New id=\"1.2\"/>"), std::string::npos) << text(v);
  const auto seen = remote.host.requests();
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0], "/games/GetDate1.php?id=17");
}

TEST_F(HttpTest, RefusesWhatItMustNotTrust) {
  struct Case {
    std::string what;
    std::string url;
    bool trusted;              // the client was given the host's certificate
    std::size_t maxBody = 0;   // 0: the default limit
  };
  const std::string module = remote.host.moduleFolderUrl() + "Game22.mvm?123";
  const std::string port = std::to_string(remote.host.port());
  std::vector<Case> cases;
  // The progress test downloads this same address with the certificate given, so the missing
  // certificate is what makes the difference here.
  cases.push_back({"a self-signed certificate the client was not given", module, false});
  cases.push_back({"a certificate for another name", "https://localhost:" + port + "/games/GetDate1.php?id=1", true});
  cases.push_back({"plain HTTP", "http://127.0.0.1:" + port + "/games/GetDate1.php?id=1", true});
  // Works as a case as long as the module file is larger than 1000 bytes.
  cases.push_back({"a body over the limit", module, true, 1000});
  cases.push_back({"a missing file", remote.host.moduleFolderUrl() + "Game99.mvm?123", true});
  // The slash is written as %2F so that ".." is not a path segment of its own, which URL
  // normalisation could remove before the request is sent.
  cases.push_back({"a path outside the folder", remote.host.moduleFolderUrl() + "..%2FGame22.mvm?123", true});
  for (const auto& c : cases) {
    hub::HttpOptions options;
    if (c.trusted) options.caFile = LoopbackHost::certificate().string();
    if (c.maxBody) options.maxBodyBytes = c.maxBody;
    hub::HttpClient client(options);
    auto r = fetch(client, c.url);
    // A refusal has three parts: not ok, a reason in words, and no body, so a download stopped at
    // the limit must not hand over the bytes it already had.
    EXPECT_FALSE(r.ok) << c.what;
    EXPECT_FALSE(r.error.empty()) << c.what;
    EXPECT_TRUE(r.body.empty()) << c.what;
  }
}

TEST_F(HttpTest, ProgressWithAndWithoutATotal) {
  // The expected size comes from the file on disk, not from anything the client reports.
  const auto size = readBytes(std::string(MV_TEST_REMOTE_MODULES) + "/Game22.mvm").size();
  {
    hub::HttpClient client({.caFile = LoopbackHost::certificate().string()});
    std::vector<hub::HttpProgress> seen;
    auto r = fetch(client, remote.host.moduleFolderUrl() + "Game22.mvm?123", &seen);
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.body.size(), size);
    ASSERT_FALSE(seen.empty());
    for (auto& p : seen) EXPECT_EQ(p.total, size);
    EXPECT_EQ(seen.back().loaded, size);
  }
  remote.host.stop();
  // A chunked response carries no Content-Length, so the client cannot know the size in advance
  // and reports a total of 0, although the whole body still arrives.
  remote.start(MV_TEST_REMOTE_MODULES, 0, /*chunked=*/true);
  {
    hub::HttpClient client({.caFile = LoopbackHost::certificate().string()});
    std::vector<hub::HttpProgress> seen;
    auto r = fetch(client, remote.host.moduleFolderUrl() + "Game22.mvm?123", &seen);
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.body.size(), size);
    ASSERT_FALSE(seen.empty());
    for (auto& p : seen) EXPECT_EQ(p.total, 0u);
  }
}

TEST_F(HttpTest, CancelledRequestsStaySilentAndHandlersMayStartNewOnes) {
  hub::HttpClient client({.caFile = LoopbackHost::certificate().string()});
  int cancelledCalls = 0;
  // Both handlers raise the same counter, so a late progress report would show up as well as a
  // late result.
  auto id = client.get(remote.host.origin() + "/games/GetDate1.php?id=1",
                       {[&](const hub::HttpProgress&) { ++cancelledCalls; }, [&](hub::HttpResult&) { ++cancelledCalls; }});
  client.cancel(id);
  EXPECT_FALSE(client.busy());
  bool second = false;
  auto r = fetch(client, remote.host.origin() + "/games/GetDate1.php?id=2");
  ASSERT_TRUE(r.ok);
  // The second request is started while the client is still delivering the first one's result, so
  // the client has to accept a new request in the middle of its own callback.
  client.get(remote.host.origin() + "/games/GetDate1.php?id=3", {{}, [&](hub::HttpResult& first) {
                                                                   EXPECT_TRUE(first.ok);
                                                                   client.get(remote.host.origin() + "/games/GetDate1.php?id=4",
                                                                              {{}, [&](hub::HttpResult&) { second = true; }});
                                                                 }});
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!second && std::chrono::steady_clock::now() < deadline) {
    client.poll();
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  EXPECT_TRUE(second);
  // Checked last: the polls for the three later requests gave the cancelled one its chances to
  // call back.
  EXPECT_EQ(cancelledCalls, 0);
}

}  // namespace
}  // namespace mv::testing
