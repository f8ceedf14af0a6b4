#pragma once
// Names made of a prefix and a number ("i7", "inven3", "hint27").
#include <string>
#include <string_view>

namespace mv::framework {

inline std::string numbered(std::string_view prefix, long n) {
  std::string s(prefix);
  s += std::to_string(n);
  return s;
}

}  // namespace mv::framework
