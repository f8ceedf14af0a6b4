/*
 * Repairs incoming text into valid UTF-8 and converts between code points and byte offsets.
 * sanitize has sequence check each lead byte and its continuations before copying them. length and
 * offset validate nothing: they count bytes that are not continuations (10xxxxxx), so their
 * results fit text that has been through sanitize.
 */
#include "field_utf8.hpp"

namespace mv::stage::utf8 {
namespace {

// Length of the valid sequence at s[i], or 0 when it is invalid (overlong, surrogate, > U+10FFFF).
std::size_t sequence(std::string_view s, std::size_t i) {
  auto b = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
  unsigned char c = b(i);
  if (c < 0x80) return 1;
  std::size_t n;
  unsigned cp;
  if (c >= 0xc2 && c <= 0xdf) {
    n = 2;
    cp = c & 0x1fu;
  } else if (c >= 0xe0 && c <= 0xef) {
    n = 3;
    cp = c & 0x0fu;
  } else if (c >= 0xf0 && c <= 0xf4) {
    n = 4;
    cp = c & 0x07u;
  } else {
    return 0;
  }
  if (i + n > s.size()) return 0;
  for (std::size_t k = 1; k < n; ++k) {
    if ((b(i + k) & 0xc0) != 0x80) return 0;
    cp = (cp << 6) | (b(i + k) & 0x3fu);
  }
  // The lead byte alone still admits overlong forms: E0 80 80 decodes to 0, below the 0x800 that
  // three bytes must reach.
  if ((n == 3 && (cp < 0x800 || (cp >= 0xd800 && cp <= 0xdfff))) || (n == 4 && (cp < 0x10000 || cp > 0x10ffff)))
    return 0;
  return n;
}

}  // namespace

std::string sanitize(std::string_view in, bool newlines) {
  std::string out;
  out.reserve(in.size());
  for (std::size_t i = 0; i < in.size();) {
    std::size_t n = sequence(in, i);
    if (n == 0) {
      out += "\xEF\xBF\xBD";
      // Skip one byte only, so text after a bad lead survives: E2 41 gives U+FFFD, then 'A'.
      ++i;
      continue;
    }
    unsigned char c = static_cast<unsigned char>(in[i]);
    bool control = n == 1 && (c < 0x20 || c == 0x7f);
    if (!control || (newlines && c == '\n')) out.append(in.substr(i, n));
    i += n;
  }
  return out;
}

int length(std::string_view s) {
  int n = 0;
  for (unsigned char c : s)
    if ((c & 0xc0) != 0x80) ++n;
  return n;
}

std::size_t offset(std::string_view s, int index) {
  int seen = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if ((static_cast<unsigned char>(s[i]) & 0xc0) != 0x80) {
      if (seen == index) return i;
      ++seen;
    }
  }
  return s.size();
}

}  // namespace mv::stage::utf8
