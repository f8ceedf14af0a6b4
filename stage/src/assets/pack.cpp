/*
 * Reads and writes the pack container: a fixed header, an index of names with offsets and sizes,
 * then the data back to back. Parsing, viewing and reading from disk all end in Pack::index, which
 * checks each row against the byte count and sorts the rows by name, so that lookups can use
 * binary search. writePack produces the same layout. A mutex guards the list of packs embedded in
 * loaded modules, where each registration object adds its entry and later removes it.
 */
#include "mv/stage/pack.hpp"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <list>
#include <mutex>

namespace mv::stage {

namespace {

constexpr char kMagic[4] = {'M', 'V', 'P', 'K'};
// Magic, version, entry count and a reserved word, four bytes each.
constexpr std::size_t kHeaderSize = 16;
constexpr std::uint32_t kMaxNameLength = 4096;

// Bounds-checked little-endian reads over a byte span.
class Reader {
 public:
  explicit Reader(std::span<const std::uint8_t> b) : b_(b) {}
  std::size_t pos() const { return pos_; }
  // pos_ never passes the end, so the subtraction cannot wrap, whereas pos_ + n could overflow for
  // a huge n. With 10 bytes and pos_ at 8, has(4) compares 4 with 2 and fails.
  bool has(std::uint64_t n) const { return n <= b_.size() - pos_; }
  bool u32(std::uint32_t& v) {
    if (!has(4)) return false;
    v = 0;
    // Goes from the highest byte down, so the bytes 01 02 00 00 give 0x0201, or 513. A failed read
    // leaves the position where it was.
    for (int i = 3; i >= 0; --i) v = (v << 8) | b_[pos_ + static_cast<std::size_t>(i)];
    pos_ += 4;
    return true;
  }
  bool u64(std::uint64_t& v) {
    if (!has(8)) return false;
    v = 0;
    for (int i = 7; i >= 0; --i) v = (v << 8) | b_[pos_ + static_cast<std::size_t>(i)];
    pos_ += 8;
    return true;
  }
  bool str(std::size_t n, std::string& s) {
    if (!has(n)) return false;
    s.assign(reinterpret_cast<const char*>(b_.data() + pos_), n);
    pos_ += n;
    return true;
  }

 private:
  std::span<const std::uint8_t> b_;
  std::size_t pos_ = 0;
};

// Writes into a buffer sized up front (GCC 12 misreads vector::insert of small arrays).
class Writer {
 public:
  // The writes below are not bounds-checked, so size must cover everything that will be written.
  // writePack adds up the same pieces it later writes.
  explicit Writer(std::size_t size) : out_(size) {}
  void u32(std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out_[pos_++] = static_cast<std::uint8_t>(v >> (8 * i));
  }
  void u64(std::uint64_t v) {
    for (int i = 0; i < 8; ++i) out_[pos_++] = static_cast<std::uint8_t>(v >> (8 * i));
  }
  void bytes(const void* data, std::size_t n) {
    // An empty vector may hand over a null pointer, which memcpy does not allow even for zero
    // bytes.
    if (n) std::memcpy(out_.data() + pos_, data, n);
    pos_ += n;
  }
  // Moves the buffer out, so the writer is finished after this call.
  std::vector<std::uint8_t> take() { return std::move(out_); }

 private:
  std::vector<std::uint8_t> out_;
  std::size_t pos_ = 0;
};

}  // namespace

// Reads like "a.pack: symbol 'x': fault text". The symbol part is left out when empty, and an
// empty where becomes "asset".
std::string AssetError::message() const {
  std::string m = where.empty() ? std::string("asset") : where;
  if (!symbol.empty()) m += ": symbol '" + symbol + "'";
  m += ": " + fault;
  return m;
}

AssetResult<Pack> Pack::parse(std::vector<std::uint8_t> bytes, std::string origin) {
  Pack p;
  // The bytes live in a shared heap object, so the span taken from them stays valid when the Pack
  // is moved.
  auto owned = std::make_shared<const std::vector<std::uint8_t>>(std::move(bytes));
  p.bytes_ = std::span<const std::uint8_t>(owned->data(), owned->size());
  p.owned_ = std::move(owned);
  p.origin_ = std::move(origin);
  return index(std::move(p));
}

// Sets no owner: the caller's bytes must outlive the pack and every span taken from it.
AssetResult<Pack> Pack::view(std::span<const std::uint8_t> bytes, std::string origin) {
  Pack p;
  p.bytes_ = bytes;
  p.origin_ = std::move(origin);
  return index(std::move(p));
}

AssetResult<Pack> Pack::readFile(const std::filesystem::path& path) {
  // Opening at the end makes tellg() below return the file's size.
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) return AssetError{path.string(), "", "cannot open the pack"};
  // One read of the whole file: a pack is tens of megabytes, too many to take a byte at a time.
  const std::streamoff size = in.tellg();
  if (size < 0) return AssetError{path.string(), "", "cannot read the pack"};
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
  in.seekg(0);
  in.read(reinterpret_cast<char*>(bytes.data()), size);
  // A read that stops early, for example because the file shrank after it was measured, is
  // reported instead of leaving zeros at the tail.
  if (in.gcount() != size) return AssetError{path.string(), "", "cannot read the pack"};
  return parse(std::move(bytes), path.string());
}

AssetResult<Pack> Pack::index(Pack p) {
  auto bad = [&](std::string what) { return AssetError{p.origin_, "", std::move(what)}; };
  Reader r(p.bytes_);
  // The size is tested before memcmp touches the first bytes. It also guarantees that the four
  // header reads below succeed, so their results are not checked.
  if (p.bytes_.size() < kHeaderSize) return bad("truncated header (" + std::to_string(p.bytes_.size()) + " bytes)");
  if (std::memcmp(p.bytes_.data(), kMagic, 4) != 0) return bad("not a pack (bad magic)");
  std::string magic;
  std::uint32_t version = 0, count = 0, reserved = 0;
  // The magic was compared above; this read just moves the reader past it.
  r.str(4, magic);
  r.u32(version);
  r.u32(count);
  r.u32(reserved);
  if (version != kPackVersion)
    return bad("unsupported pack version " + std::to_string(version));
  // Each index row takes at least 20 bytes, which bounds a hostile count before anything is reserved.
  if (count > (p.bytes_.size() - kHeaderSize) / 20)
    return bad("entry count " + std::to_string(count) + " exceeds the file");
  p.entries_.reserve(count);
  for (std::uint32_t i = 0; i < count; ++i) {
    std::string at = "index entry " + std::to_string(i);
    std::uint32_t len = 0;
    Entry e;
    if (!r.u32(len)) return bad(at + ": truncated");
    // The length is checked before str() allocates room for the name.
    if (len == 0 || len > kMaxNameLength) return bad(at + ": bad name length " + std::to_string(len));
    if (!r.str(len, e.name)) return bad(at + ": truncated name");
    if (e.name.find('\0') != std::string::npos) return bad(at + ": name contains a NUL byte");
    if (!r.u64(e.offset) || !r.u64(e.size)) return bad("entry '" + e.name + "': truncated index");
    // Offsets count from the start of the file. Testing the offset first keeps the subtraction
    // from wrapping, and offset + size is avoided because it could overflow. In a 100-byte file,
    // offset 90 with size 20 fails since only 10 bytes remain; an empty entry at offset 100
    // passes.
    if (e.offset > p.bytes_.size() || e.size > p.bytes_.size() - e.offset)
      return bad("entry '" + e.name + "': data at " + std::to_string(e.offset) + "+" +
                 std::to_string(e.size) + " lies outside the file (" + std::to_string(p.bytes_.size()) +
                 " bytes)");
    p.entries_.push_back(std::move(e));
  }
  // Lookups rely on this order, and it also puts equal names next to each other for the duplicate
  // check.
  std::sort(p.entries_.begin(), p.entries_.end(),
            [](const Entry& a, const Entry& b) { return a.name < b.name; });
  for (std::size_t i = 1; i < p.entries_.size(); ++i)
    if (p.entries_[i].name == p.entries_[i - 1].name)
      return bad("entry '" + p.entries_[i].name + "' appears twice");
  return p;
}

bool Pack::contains(std::string_view name) const {
  auto it = std::lower_bound(entries_.begin(), entries_.end(), name,
                             [](const Entry& e, std::string_view n) { return e.name < n; });
  return it != entries_.end() && it->name == name;
}

std::span<const std::uint8_t> Pack::entry(std::string_view name) const {
  auto it = std::lower_bound(entries_.begin(), entries_.end(), name,
                             [](const Entry& e, std::string_view n) { return e.name < n; });
  // lower_bound stops at the first name not less than the one asked for, which may be a different
  // name. An empty entry also gives an empty span, so use contains() to tell whether a name
  // exists.
  if (it == entries_.end() || it->name != name) return {};
  return bytes_.subspan(static_cast<std::size_t>(it->offset), static_cast<std::size_t>(it->size));
}

std::vector<std::uint8_t> writePack(
    const std::vector<std::pair<std::string, std::vector<std::uint8_t>>>& entries) {
  // The first loop finds where the data starts, after the header and the index. One entry named
  // "a" with 5 bytes of data gives 16 + 4 + 1 + 16 = 37 as its offset and 42 as the total.
  std::uint64_t offset = kHeaderSize;
  for (const auto& [name, data] : entries) offset += 4 + name.size() + 16;
  std::uint64_t total = offset;
  for (const auto& [name, data] : entries) total += data.size();
  Writer w(static_cast<std::size_t>(total));
  w.bytes(kMagic, 4);
  w.u32(kPackVersion);
  w.u32(static_cast<std::uint32_t>(entries.size()));
  w.u32(0);
  for (const auto& [name, data] : entries) {
    w.u32(static_cast<std::uint32_t>(name.size()));
    w.bytes(name.data(), name.size());
    w.u64(offset);
    w.u64(data.size());
    // The offset advances in the order in which the last loop writes the data, so both loops must
    // walk the entries alike.
    offset += data.size();
  }
  for (const auto& [name, data] : entries) w.bytes(data.data(), data.size());
  return w.take();
}

namespace {

// Both members are borrowed from the registering module, so the entry must be removed before that
// memory goes away.
struct Registered {
  const char* library;
  std::span<const std::uint8_t> bytes;
};

// A static inside a function is built on first use, so registrations made by static objects in
// other modules work whatever their start-up order. Being complete before such an object's
// constructor ends, it is also destroyed after that object.
std::mutex& registryMutex() {
  static std::mutex m;
  return m;
}
std::list<Registered>& registry() {
  static std::list<Registered> r;
  return r;
}

}  // namespace

std::span<const std::uint8_t> embeddedPack(std::string_view library) {
  std::lock_guard lock(registryMutex());
  // The most recent registration wins, so a module loaded later overrides an older copy.
  for (auto it = registry().rbegin(); it != registry().rend(); ++it)
    if (library == it->library) return it->bytes;
  return {};
}

EmbeddedPackRegistration::EmbeddedPackRegistration(const char* library, const std::uint8_t* begin,
                                                   const std::uint8_t* end)
    : library_(library), begin_(begin) {
  std::lock_guard lock(registryMutex());
  registry().push_back({library, std::span<const std::uint8_t>(begin, end)});
}

EmbeddedPackRegistration::~EmbeddedPackRegistration() {
  std::lock_guard lock(registryMutex());
  // Compares addresses, not text, so unloading one module leaves another module's pack of the same
  // name registered.
  registry().remove_if([&](const Registered& r) { return r.library == library_ && r.bytes.data() == begin_; });
}

}  // namespace mv::stage
