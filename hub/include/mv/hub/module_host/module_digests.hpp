#pragma once
// The integrity check of fetched modules: the SHA-256 digest expected for each game number.
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace mv::hub {

using Sha256 = std::array<std::uint8_t, 32>;

Sha256 sha256(std::span<const std::uint8_t> bytes);
// 64 hex digits; nullopt for anything else.
std::optional<Sha256> parseSha256(std::string_view hex);
std::string toHex(const Sha256& digest);

class DigestTable {
 public:
  DigestTable() = default;
  void set(int game, const Sha256& digest) { digests_[game] = digest; }
  const Sha256* find(int game) const {
    auto it = digests_.find(game);
    return it == digests_.end() ? nullptr : &it->second;
  }
  bool empty() const { return digests_.empty(); }

 private:
  std::map<int, Sha256> digests_;
};

// The digests the application ships with, one per fetched game it trusts.
const DigestTable& shippedModuleDigests();

}  // namespace mv::hub
