/*
 * Computes SHA-256 digests, converts them to and from hex, and builds the table of expected
 * digests by game number. The rows of kPublished go through parseSha256, and only those that parse
 * and name a game from 1 to 100 enter the table.
 */
#include "mv/hub/module_host/module_digests.hpp"

#include <openssl/evp.h>

namespace mv::hub {

Sha256 sha256(std::span<const std::uint8_t> bytes) {
  Sha256 out{};
  unsigned int len = 0;
  EVP_Digest(bytes.data(), bytes.size(), out.data(), &len, EVP_sha256(), nullptr);
  return out;
}

std::optional<Sha256> parseSha256(std::string_view hex) {
  if (hex.size() != 64) return std::nullopt;
  auto nibble = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  };
  Sha256 d{};
  for (std::size_t i = 0; i < d.size(); ++i) {
    int hi = nibble(hex[2 * i]), lo = nibble(hex[2 * i + 1]);
    if (hi < 0 || lo < 0) return std::nullopt;
    // Two hex digits make one byte, the high one first: "a3" gives 10 * 16 + 3 = 163.
    d[i] = static_cast<std::uint8_t>(hi * 16 + lo);
  }
  return d;
}

std::string toHex(const Sha256& digest) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string s;
  s.reserve(64);
  for (auto b : digest) {
    s += kDigits[b >> 4];
    s += kDigits[b & 15];
  }
  return s;
}

namespace {

struct PublishedModule {
  int game;
  std::string_view sha256;  // `sha256sum Game<n>.mvm` of the file as published
};

// One row per fetched module the application trusts. None is published yet.
constexpr PublishedModule kPublished[] = {
    {0, ""},
};

}  // namespace

const DigestTable& shippedModuleDigests() {
  // C++ runs this initializer once, even when several threads make the first call together; later
  // calls return the same table.
  static const DigestTable table = [] {
    DigestTable t;
    for (const auto& m : kPublished) {
      if (auto d = parseSha256(m.sha256); d && m.game >= 1 && m.game <= 100) t.set(m.game, *d);
    }
    return t;
  }();
  return table;
}

}  // namespace mv::hub
