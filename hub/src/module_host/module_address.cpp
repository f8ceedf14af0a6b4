/*
 * Maps a game number to the address its module is loaded from, and an address back to the number.
 * A shipped game is a bare file name; the others have the remote folder in front and kRemoteQuery
 * behind. Parsing strips both again and accepts only a file name that gameOfFile can read as a
 * game from 1 to 100.
 */
#include "mv/hub/module_host/module_address.hpp"

#include <algorithm>
#include <charconv>

namespace mv::hub {

bool isShippedGame(int n) { return std::find(kShippedGames.begin(), kShippedGames.end(), n) != kShippedGames.end(); }

std::string moduleAddress(int n, std::string_view remoteFolder) {
  std::string file = "Game" + std::to_string(n) + std::string(kModuleExtension);
  if (isShippedGame(n)) return file;
  return std::string(remoteFolder) + file + std::string(kRemoteQuery);
}

namespace {

std::optional<int> gameOfFile(std::string_view file) {
  if (!file.starts_with("Game") || !file.ends_with(kModuleExtension)) return std::nullopt;
  std::string_view digits = file.substr(4, file.size() - 4 - kModuleExtension.size());
  // At most three digits and no leading zero, so a game has one spelling: digits "7" pass, "07"
  // and "1000" do not.
  if (digits.empty() || digits.size() > 3 || digits.front() == '0') return std::nullopt;
  int n = 0;
  auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
  if (ec != std::errc() || end != digits.data() + digits.size() || n < 1 || n > 100) return std::nullopt;
  return n;
}

}  // namespace

std::optional<ModuleAddress> parseModuleAddress(std::string_view address) {
  ModuleAddress a;
  if (address.starts_with("https://")) {
    if (!address.ends_with(kRemoteQuery)) return std::nullopt;
    std::string_view path = address.substr(0, address.size() - kRemoteQuery.size());
    auto slash = path.rfind('/');
    if (slash == std::string_view::npos || slash < 8) return std::nullopt;
    a.remote = true;
    a.fileName = std::string(path.substr(slash + 1));
  } else {
    a.fileName = std::string(address);
  }
  auto n = gameOfFile(a.fileName);
  if (!n) return std::nullopt;
  a.game = *n;
  return a;
}

}  // namespace mv::hub
