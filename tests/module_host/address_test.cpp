/*
 * Checks that a game number turns into one of two address forms, a bare file name or a folder URL
 * with a query, and that the parser takes back just those forms. It also checks the SHA-256
 * helpers that module checks rest on, from bytes to hex text and back.
 */
#include <gtest/gtest.h>

#include "mv/hub/module_host/module_address.hpp"
#include "mv/hub/module_host/module_digests.hpp"

namespace mv::hub {
namespace {

TEST(ModuleAddress, ShippedGamesAreLocalAndOthersRemoteWithTheQuery) {
  const std::string folder = "https://assets.example/mirevault/modules/";
  // The folder is passed for these four too and must leave no trace in the result: game 21 gives
  // plain Game21.mvm.
  for (int n : {1, 21, 38, 71}) EXPECT_EQ(moduleAddress(n, folder), "Game" + std::to_string(n) + ".mvm");
  EXPECT_EQ(moduleAddress(22, folder), folder + "Game22.mvm?123");
  EXPECT_EQ(moduleAddress(100, folder), folder + "Game100.mvm?123");
}

TEST(ModuleAddress, OnlyTheTwoBuiltFormsAreAccepted) {
  struct Case {
    const char* address;
    bool ok;
    bool remote;
    int game;
  };
  const Case cases[] = {
      {"Game21.mvm", true, false, 21},
      {"https://h/m/Game22.mvm?123", true, true, 22},
      {"https://h:8443/a/b/Game100.mvm?123", true, true, 100},
      {"../Game21.mvm", false, false, 0},          // no way out of the modules folder
      {"/etc/Game21.mvm", false, false, 0},
      {"sub/Game21.mvm", false, false, 0},
      {"Game021.mvm", false, false, 0},
      {"Game0.mvm", false, false, 0},
      {"Game101.mvm", false, false, 0},
      {"Game21.so", false, false, 0},
      {"http://h/m/Game22.mvm?123", false, false, 0},  // never without TLS
      {"https://h/m/Game22.mvm", false, false, 0},
      {"https://h/m/Game22.mvm?124", false, false, 0},
      {"https://h/m/../Game22x.mvm?123", false, false, 0},
      {"", false, false, 0},
  };
  for (const auto& c : cases) {
    auto a = parseModuleAddress(c.address);
    EXPECT_EQ(a.has_value(), c.ok) << c.address;
    // Refused rows carry a filler game of 0, so the fields are compared only when a value was both
    // expected and returned. Testing a also avoids reading an empty optional after an unexpected
    // refusal.
    if (a && c.ok) {
      EXPECT_EQ(a->remote, c.remote) << c.address;
      EXPECT_EQ(a->game, c.game) << c.address;
    }
  }
}

TEST(ModuleDigest, Sha256OfKnownTextAndHexRoundTrip) {
  const std::string abc = "abc";
  auto d = sha256({reinterpret_cast<const std::uint8_t*>(abc.data()), abc.size()});
  EXPECT_EQ(toHex(d), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  EXPECT_EQ(parseSha256(toHex(d)), d);
  EXPECT_FALSE(parseSha256("ba7816bf"));
  // This text has the full 64 characters, so the g alone must cause the refusal; the one above is
  // refused for its length of 8.
  EXPECT_FALSE(parseSha256(std::string(63, 'a') + "g"));
  EXPECT_TRUE(shippedModuleDigests().empty());
}

}  // namespace
}  // namespace mv::hub
