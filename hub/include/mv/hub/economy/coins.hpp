#pragma once
// Coin arithmetic: the balance is a 32-bit count, and no gain or merge may wrap it around.
#include <cstdint>
#include <limits>

namespace mv::hub {

// a + b, held at the ends of the 32-bit range.
constexpr std::int32_t addCoins(std::int32_t a, std::int32_t b) {
  std::int64_t sum = std::int64_t{a} + std::int64_t{b};
  if (sum > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
  if (sum < std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(sum);
}

}  // namespace mv::hub
