/*
 * Serialises a value graph into AMF3 bytes. Encoder::write puts out a type marker and then the
 * content, recursing into containers; strings, class traits and complex nodes are each numbered in
 * tables, and a repeat is written as an index into them. A reader rebuilds these tables from the
 * byte order alone, so numbering must follow the output exactly. Any failure travels up as false
 * and turns the whole result into an empty vector, which no success produces, since every value
 * writes at least its marker.
 */
#include <bit>
#include <string>
#include <string_view>
#include <vector>

#include "index_table.hpp"
#include "markers.hpp"
#include "mv/amf/codec.hpp"
#include "mv/amf/complex.hpp"
#include "mv/amf/object.hpp"

namespace mv::amf {

namespace {

class Encoder {
 public:
  explicit Encoder(const Limits& limits) : limits_(limits) { out_.reserve(4096); }

  std::vector<std::uint8_t> run(const Value& value) {
    if (!write(value)) return {};
    return std::move(out_);
  }

 private:
  struct DepthGuard {
    explicit DepthGuard(std::size_t& depth) : depth_(depth) { ++depth_; }
    ~DepthGuard() { --depth_; }
    DepthGuard(const DepthGuard&) = delete;
    DepthGuard& operator=(const DepthGuard&) = delete;
    std::size_t& depth_;
  };

  void byte(std::uint8_t b) { out_.push_back(b); }

  void bytes(const void* data, std::size_t size) {
    const auto* first = static_cast<const std::uint8_t*>(data);
    out_.insert(out_.end(), first, first + size);
  }

  // The shortest form; the caller keeps v within 29 bits.
  void u29(std::uint32_t v) {
    // Seven bits go in each byte, high group first, with 0x80 meaning more follows: 300 becomes
    // 0x82 0x2C.
    if (v < 0x80u) {
      byte(static_cast<std::uint8_t>(v));
    } else if (v < 0x4000u) {
      byte(static_cast<std::uint8_t>((v >> 7) | 0x80u));
      byte(static_cast<std::uint8_t>(v & 0x7Fu));
    } else if (v < 0x200000u) {
      byte(static_cast<std::uint8_t>((v >> 14) | 0x80u));
      byte(static_cast<std::uint8_t>(((v >> 7) & 0x7Fu) | 0x80u));
      byte(static_cast<std::uint8_t>(v & 0x7Fu));
    } else {
      // The fourth byte has no continuation flag and carries eight bits, making 7 + 7 + 7 + 8 =
      // 29, so the shifts are 22, 15 and 8.
      byte(static_cast<std::uint8_t>((v >> 22) | 0x80u));
      byte(static_cast<std::uint8_t>(((v >> 15) & 0x7Fu) | 0x80u));
      byte(static_cast<std::uint8_t>(((v >> 8) & 0x7Fu) | 0x80u));
      byte(static_cast<std::uint8_t>(v & 0xFFu));
    }
  }

  // A length or count with the "inline" flag.
  bool inlineLength(std::size_t n) {
    if (n > marker::kMaxLength) return false;
    // The low bit marks inline data, as opposed to a table index: a length of 5 is written as 11.
    u29((static_cast<std::uint32_t>(n) << 1) | 1u);
    return true;
  }

  void u32(std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) byte(static_cast<std::uint8_t>(v >> shift));
  }

  void float64(double d) {
    const auto bits = std::bit_cast<std::uint64_t>(d);
    for (int shift = 56; shift >= 0; shift -= 8) byte(static_cast<std::uint8_t>(bits >> shift));
  }

  bool text(std::string_view s) {
    if (s.empty()) {
      // Empty text is an inline length of 0 and never enters the table, so it must not use up an
      // index.
      byte(0x01);
      return true;
    }
    if (s.size() > marker::kMaxLength) return false;
    if (const std::uint32_t known = strings_.findOrAdd(s, strings_.size()); known != kAdded) {
      u29(known << 1);
      return true;
    }
    inlineLength(s.size());
    bytes(s.data(), s.size());
    return true;
  }

  // Writes a reference when the node was written before; otherwise gives it the next
  // table index, before its contents, as the reader will. A node with a single holder
  // cannot come round again, so only shared ones need remembering.
  bool referenced(const Value& value) {
    // Every node takes an index, even one with a single holder that is not remembered, because the
    // reader counts it too. Say an array is 0 and a shared date in it 1: meeting the date again
    // takes 2, finds 1, hands 2 back and writes 1 << 1.
    const std::uint32_t number = nextObject_++;
    if (value.holders() < 2) return false;
    const std::uint32_t known = objects_.findOrAdd(value.node(), number);
    if (known == kAdded) return false;
    --nextObject_;
    u29(known << 1);
    return true;
  }

  // Asked before a DepthGuard is made, so maxDepth is the number of value containers that may be
  // open at once; at 0 even an empty one fails.
  bool deeper() const { return depth_ < limits_.maxDepth; }

  bool write(const Value& value) {
    switch (value.type()) {
      case Type::Undefined: byte(marker::kUndefined); return true;
      case Type::Null: byte(marker::kNull); return true;
      case Type::Boolean: byte(value.asBool() ? marker::kTrue : marker::kFalse); return true;
      case Type::Integer: {
        const std::int32_t n = value.asInt();
        // Integers beyond the 29-bit signed range go out as doubles, which hold any 32-bit value
        // exactly, though the reader then sees a double.
        if (n < kMinInteger || n > kMaxInteger) {
          byte(marker::kDouble);
          float64(n);
        } else {
          byte(marker::kInteger);
          u29(static_cast<std::uint32_t>(n) & marker::kMaxU29);
        }
        return true;
      }
      case Type::Double:
        byte(marker::kDouble);
        float64(value.asDouble());
        return true;
      case Type::String:
        byte(marker::kString);
        return text(value.stringRef());
      default: break;
    }
    // The marker comes before a reference as well, so it is written ahead of the table lookup.
    byte(marker::ofComplex(value.type()));
    if (referenced(value)) return true;
    switch (value.type()) {
      case Type::XmlDocument: return blob(value.as<XmlDocument>()->text);
      case Type::Xml: return blob(value.as<Xml>()->text);
      case Type::Date:
        u29(1);
        float64(value.as<Date>()->millis);
        return true;
      case Type::ByteArray: return blob(value.as<ByteArray>()->bytes);
      case Type::Array: return writeArray(*value.asArray());
      case Type::Object: return writeObject(*value.asObject());
      case Type::VectorInt: return writeNumberVector(*value.as<IntVector>());
      case Type::VectorUInt: return writeNumberVector(*value.as<UIntVector>());
      case Type::VectorDouble: return writeNumberVector(*value.as<DoubleVector>());
      case Type::VectorObject: return writeObjectVector(*value.as<ObjectVector>());
      case Type::Dictionary: return writeDictionary(*value.as<Dictionary>());
      default: return false;
    }
  }

  template <class Bytes>
  bool blob(const Bytes& data) {
    if (!inlineLength(data.size())) return false;
    bytes(data.data(), data.size());
    return true;
  }

  // Members from `first` on, then the empty name that ends them. An empty name
  // cannot be written as a member: it would end the list early.
  bool dynamicMembers(const Members& members, std::size_t first) {
    for (std::size_t i = first; i < members.size(); ++i) {
      const Member& m = members.memberAt(i);
      if (m.name.empty()) continue;
      if (!text(m.name) || !write(m.value)) return false;
    }
    byte(0x01);
    return true;
  }

  bool writeArray(const Array& array) {
    if (!deeper()) return false;
    const DepthGuard guard(depth_);
    if (!inlineLength(array.size())) return false;
    if (!dynamicMembers(array.assoc(), 0)) return false;
    for (const Value& item : array) {
      if (!write(item)) return false;
    }
    return true;
  }

  // Equal class shapes share one traits entry, as a class does in the player.
  bool traits(const Object& object, bool dynamic) {
    const std::size_t sealed = object.sealedCount();
    key_.clear();
    auto addKeyPart = [this](std::string_view part) {
      // The length prefix keeps names apart: without it members ab, c and a, bc would make the
      // same key.
      const auto n = static_cast<std::uint32_t>(part.size());
      key_.append(reinterpret_cast<const char*>(&n), sizeof n);
      key_.append(part);
    };
    key_.push_back(dynamic ? 'd' : 's');
    addKeyPart(object.className());
    for (std::size_t i = 0; i < sealed; ++i) addKeyPart(object.memberAt(i).name);
    // The count is shifted by four bits, where a length is shifted by one, so its limit is three
    // bits smaller.
    if (sealed > marker::kMaxLength >> 3) return false;
    if (const std::uint32_t known = traits_.findOrAdd(key_, traits_.size()); known != kAdded) {
      // Low bits 01 mean an inline object with known traits; bit 1 is set only when the traits
      // follow.
      u29((known << 2) | 1u);
      return true;
    }
    // Low bits 011 announce new traits, 8 flags dynamic members and the sealed count sits above:
    // two sealed members on a dynamic class give 32 + 8 + 3 = 43.
    u29((static_cast<std::uint32_t>(sealed) << 4) | (dynamic ? 8u : 0u) | 3u);
    if (!text(object.className())) return false;
    for (std::size_t i = 0; i < sealed; ++i) {
      if (!text(object.memberAt(i).name)) return false;
    }
    return true;
  }

  bool writeObject(const Object& object) {
    if (!deeper()) return false;
    const DepthGuard guard(depth_);
    const std::size_t sealed = object.sealedCount();
    // Members added to a sealed class make its shape dynamic.
    const bool dynamic = object.isDynamic() || object.size() > sealed;
    if (!traits(object, dynamic)) return false;
    for (std::size_t i = 0; i < sealed; ++i) {
      if (!write(object.memberAt(i).value)) return false;
    }
    return !dynamic || dynamicMembers(object, sealed);
  }

  template <class T>
  bool writeNumberVector(const Vector<T>& vector) {
    if (!inlineLength(vector.items.size())) return false;
    byte(vector.fixed ? 1 : 0);
    for (T item : vector.items) {
      if constexpr (std::is_same_v<T, double>) {
        float64(item);
      } else {
        // The cast keeps the bit pattern of negative items, so -1 is sent as four 0xFF bytes.
        u32(static_cast<std::uint32_t>(item));
      }
    }
    return true;
  }

  bool writeObjectVector(const ObjectVector& vector) {
    if (!deeper()) return false;
    const DepthGuard guard(depth_);
    if (!inlineLength(vector.items.size())) return false;
    byte(vector.fixed ? 1 : 0);
    if (!text(vector.typeName)) return false;
    for (const Value& item : vector.items) {
      if (!write(item)) return false;
    }
    return true;
  }

  bool writeDictionary(const Dictionary& dictionary) {
    if (!deeper()) return false;
    const DepthGuard guard(depth_);
    if (!inlineLength(dictionary.entries.size())) return false;
    byte(dictionary.weakKeys ? 1 : 0);
    for (const auto& [key, value] : dictionary.entries) {
      if (!write(key) || !write(value)) return false;
    }
    return true;
  }

  const Limits& limits_;
  std::vector<std::uint8_t> out_;
  std::size_t depth_ = 0;
  static constexpr std::uint32_t kAdded = IndexTable<int>::kAdded;
  // The views point into the value being encoded, which must therefore stay unchanged until run
  // returns.
  IndexTable<std::string_view> strings_;
  IndexTable<std::string> traits_;
  IndexTable<const void*, PointerHash> objects_;
  // Counts the indexes given out, which may exceed the entries in objects_ as nodes with one
  // holder are left out.
  std::uint32_t nextObject_ = 0;
  std::string key_;
};

}  // namespace

std::vector<std::uint8_t> encode(const Value& value, const Limits& limits) {
  return Encoder(limits).run(value);
}

}  // namespace mv::amf
