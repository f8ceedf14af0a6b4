#pragma once
// Where a game module lives: the four shipped ones in the modules folder beside the program,
// every other one under the remote asset folder.
#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace mv::hub {

inline constexpr std::string_view kModuleExtension = ".mvm";
inline constexpr std::string_view kRemoteQuery = "?123";
inline constexpr std::array<int, 4> kShippedGames = {1, 21, 38, 71};

bool isShippedGame(int n);
// "Game21.mvm" for a shipped game; remoteFolder + "Game22.mvm?123" otherwise.
// `remoteFolder` ends with '/'.
std::string moduleAddress(int n, std::string_view remoteFolder);

// What an address names: a local module file or a remote one, and its game number.
struct ModuleAddress {
  bool remote = false;
  int game = 0;
  std::string fileName;  // "Game22.mvm"
};
// Only the two forms moduleAddress builds are accepted: "Game<n>.mvm" and
// "https://.../Game<n>.mvm?123", with n in 1..100.
std::optional<ModuleAddress> parseModuleAddress(std::string_view address);

}  // namespace mv::hub
