#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "mv/amf/value.hpp"

namespace mv::amf {

struct Limits {
  // Nesting of arrays, objects, object vectors and dictionaries; the outermost counts 1.
  std::size_t maxDepth = 256;
  // Bytes of text the reader may materialise for every byte of input: references to names
  // and short strings copy text, and this keeps a small hostile file from asking for
  // gigabytes. A long string value is charged once; its references share its text.
  std::size_t textBytesPerInputByte = 64;
  std::size_t textBytesFloor = std::size_t{1} << 20;
};

struct DecodeError {
  std::size_t offset = 0;  // where the faulty element starts
  std::string message;
};

// The one value of an encoded buffer, or the first fault found in it.
class DecodeResult {
 public:
  DecodeResult(Value value) : value_(std::move(value)), ok_(true) {}
  DecodeResult(DecodeError error) : error_(std::move(error)) {}

  bool ok() const noexcept { return ok_; }
  explicit operator bool() const noexcept { return ok_; }
  const Value& value() const noexcept { return value_; }
  Value& value() noexcept { return value_; }
  const DecodeError& error() const noexcept { return error_; }

 private:
  Value value_;
  DecodeError error_;
  bool ok_ = false;
};

// Reads exactly one AMF3 value (no header, nothing after it). Never throws on bad input:
// every fault is an error naming its offset. On an error, everything built so far is
// released, cycles included.
DecodeResult decode(std::span<const std::uint8_t> bytes, const Limits& limits = {});

// Writes one AMF3 value: shortest U29s, string/traits/object references wherever a
// string, class shape or node repeats, members in stored order. Returns an empty buffer
// (never a valid encoding) when the value cannot be written: it nests deeper than
// limits.maxDepth, so it could not be read back, or a length exceeds the format's 2^28-1.
std::vector<std::uint8_t> encode(const Value& value, const Limits& limits = {});

}  // namespace mv::amf
