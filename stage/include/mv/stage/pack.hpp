#pragma once
// An asset pack: one file per library holding its clip JSON, baked PNGs and WAVs.
//
// Layout (all integers little-endian):
//   header   "MVPK"  u32 version (1)  u32 entry count  u32 reserved (0)
//   index    per entry: u32 name length, name bytes (UTF-8), u64 offset, u64 size
//   payload  entry bytes; offsets count from the start of the file
// Parsing checks every length and offset against the buffer, so a truncated or hostile pack is an
// error value, never an out-of-bounds read.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace mv::stage {

// A fault in an asset: where (file path or "pack:entry"), the symbol if any, and what is wrong.
struct AssetError {
  std::string where;
  std::string symbol;
  std::string fault;
  std::string message() const;
};

// A value or the AssetError that prevented it.
template <class T>
class AssetResult {
 public:
  AssetResult(T value) : v_(std::move(value)) {}
  AssetResult(AssetError error) : v_(std::move(error)) {}
  bool ok() const { return v_.index() == 0; }
  explicit operator bool() const { return ok(); }
  T& value() { return std::get<0>(v_); }
  const T& value() const { return std::get<0>(v_); }
  T& operator*() { return value(); }
  const T& operator*() const { return value(); }
  T* operator->() { return &value(); }
  const T* operator->() const { return &value(); }
  const AssetError& error() const { return std::get<1>(v_); }

 private:
  std::variant<T, AssetError> v_;
};

inline constexpr std::uint32_t kPackVersion = 1;

class Pack {
 public:
  struct Entry {
    std::string name;
    std::uint64_t offset = 0;
    std::uint64_t size = 0;
  };

  // Takes ownership of the bytes. `origin` names the pack in errors (a path or "embedded:demo").
  static AssetResult<Pack> parse(std::vector<std::uint8_t> bytes, std::string origin);
  // Refers to bytes that outlive the pack (data embedded in a shared library).
  static AssetResult<Pack> view(std::span<const std::uint8_t> bytes, std::string origin);
  static AssetResult<Pack> readFile(const std::filesystem::path& path);

  const std::string& origin() const { return origin_; }
  const std::vector<Entry>& entries() const { return entries_; }
  bool contains(std::string_view name) const;
  // The entry's bytes; empty when the pack has no such entry.
  std::span<const std::uint8_t> entry(std::string_view name) const;
  std::span<const std::uint8_t> bytes() const { return bytes_; }

 private:
  static AssetResult<Pack> index(Pack pack);

  std::shared_ptr<const std::vector<std::uint8_t>> owned_;
  std::span<const std::uint8_t> bytes_;
  std::string origin_;
  std::vector<Entry> entries_;  // sorted by name
};

// Serialises entries into the pack layout above, in the given order.
std::vector<std::uint8_t> writePack(
    const std::vector<std::pair<std::string, std::vector<std::uint8_t>>>& entries);

// Packs embedded in shared libraries register themselves by library name while loaded.
std::span<const std::uint8_t> embeddedPack(std::string_view library);

class EmbeddedPackRegistration {
 public:
  EmbeddedPackRegistration(const char* library, const std::uint8_t* begin, const std::uint8_t* end);
  ~EmbeddedPackRegistration();
  EmbeddedPackRegistration(const EmbeddedPackRegistration&) = delete;
  EmbeddedPackRegistration& operator=(const EmbeddedPackRegistration&) = delete;

 private:
  const char* library_;
  const std::uint8_t* begin_;
};

}  // namespace mv::stage
