#pragma once
// UTF-8 helpers of the text fields: repair, count and index by code point.
#include <cstddef>
#include <string>
#include <string_view>

namespace mv::stage::utf8 {

// Invalid sequences become U+FFFD; control characters are dropped (newlines kept if `newlines`).
std::string sanitize(std::string_view in, bool newlines);
// Number of code points of valid UTF-8.
int length(std::string_view s);
// Byte offset of code point `index` (clamped to the end).
std::size_t offset(std::string_view s, int index);

}  // namespace mv::stage::utf8
