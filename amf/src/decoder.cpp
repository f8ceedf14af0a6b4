#include <bit>
#include <limits>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "markers.hpp"
#include "text.hpp"
#include "mv/amf/codec.hpp"
#include "mv/amf/complex.hpp"
#include "mv/amf/graph.hpp"
#include "mv/amf/object.hpp"

namespace mv::amf {

namespace {

// Room reserved ahead for the elements of one container. A count is only checked against
// the bytes left, and every level of a nested input could claim them all, so past this
// the containers grow as their elements actually arrive.
constexpr std::size_t kReserveAtMost = 1024;
// Texts this long or longer are shared between the string values that repeat them; shorter
// ones are cheaper to copy than to share.
constexpr std::size_t kShareTextsFrom = 64;

struct Traits {
  std::string_view className;
  std::vector<std::string_view> sealed;
  bool dynamic = false;
  // Dynamic members of the last object read with these traits: objects of one shape
  // tend to have similar sizes (the records of a save file), so it sizes the next one.
  std::size_t lastDynamicCount = 0;
};

class Decoder {
 public:
  Decoder(std::span<const std::uint8_t> in, const Limits& limits) : in_(in), limits_(limits) {
    const std::size_t perByte = limits.textBytesPerInputByte;
    const std::size_t scaled = perByte != 0 && in.size() > std::numeric_limits<std::size_t>::max() / perByte
                                   ? std::numeric_limits<std::size_t>::max()
                                   : in.size() * perByte;
    textBudget_ = std::max(scaled, limits.textBytesFloor);
    // A guess that spares most regrowth; every table entry takes two input bytes or more.
    objects_.reserve(std::min<std::size_t>(in.size() / 8, 1 << 16));
  }

  DecodeResult run() {
    Value value;
    bool ok = readValue(value);
    if (ok && pos_ != in_.size()) {
      ok = fail(pos_, cat(in_.size() - pos_, " trailing byte(s) after the value"));
    }
    if (!ok) {
      value = Value();
      // Break the cycles a partial graph may hold, so nothing leaks.
      for (const Value& node : objects_) clearNode(node);
      objects_.clear();
      return DecodeResult(std::move(error_));
    }
    return DecodeResult(std::move(value));
  }

 private:
  struct DepthGuard {
    explicit DepthGuard(std::size_t& depth) : depth_(depth) { ++depth_; }
    ~DepthGuard() { --depth_; }
    DepthGuard(const DepthGuard&) = delete;
    DepthGuard& operator=(const DepthGuard&) = delete;
    std::size_t& depth_;
  };

  std::size_t left() const noexcept { return in_.size() - pos_; }

  [[gnu::cold]] bool fail(std::size_t offset, std::string message) {
    error_ = DecodeError{offset, std::move(message)};
    return false;
  }

  [[gnu::cold]] bool failShort(std::size_t start, std::uint64_t bytes, std::string_view what) {
    return fail(start, cat(what, ": needs ", bytes, " bytes, only ", left(), " left"));
  }

  bool need(std::size_t start, std::uint64_t bytes, std::string_view what) {
    return bytes <= left() || failShort(start, bytes, what);
  }

  bool readByte(std::uint8_t& out, std::string_view what) {
    if (!need(pos_, 1, what)) return false;
    out = in_[pos_++];
    return true;
  }

  [[gnu::cold]] bool failTruncated(std::size_t start, std::string_view what) {
    return fail(start, cat("truncated ", what));
  }

  // 1 to 4 bytes: three of 7 bits with a continuation flag, then one of 8 bits.
  bool readU29(std::uint32_t& out, std::string_view what) {
    const std::size_t start = pos_;
    std::uint32_t value = 0;
    for (int i = 0; i < 4; ++i) {
      if (pos_ >= in_.size()) return failTruncated(start, what);
      const std::uint8_t b = in_[pos_++];
      if (i == 3) {
        value = (value << 8) | b;
        break;
      }
      value = (value << 7) | (b & 0x7Fu);
      if ((b & 0x80u) == 0) break;
    }
    out = value;
    return true;
  }

  bool readDouble(double& out) {
    if (!need(pos_, 8, "double")) return false;
    std::uint64_t bits = 0;
    for (int i = 0; i < 8; ++i) bits = (bits << 8) | in_[pos_++];
    out = std::bit_cast<double>(bits);
    return true;
  }

  bool chargeText(std::size_t offset, std::size_t bytes) {
    if (bytes > textBudget_) return fail(offset, "text of the value exceeds the size limit");
    textBudget_ -= bytes;
    return true;
  }

  // A string, member name or class name: inline, or a reference to an earlier
  // non-empty one (the empty string never enters the table). `entry` is its table index.
  bool readTextAt(std::string_view& out, std::size_t& entry, std::string_view what) {
    const std::size_t start = pos_;
    std::uint32_t u = 0;
    if (!readU29(u, what)) return false;
    const std::uint32_t n = u >> 1;
    if ((u & 1u) == 0) {
      if (n >= strings_.size()) {
        return fail(start, cat(what, " reference ", n, " out of range (", strings_.size(),
                               " strings so far)"));
      }
      out = strings_[n];
      entry = n;
    } else {
      if (n > left()) return fail(start, cat(what, " length ", n, " exceeds the ", left(), " bytes left"));
      out = std::string_view(reinterpret_cast<const char*>(in_.data() + pos_), n);
      pos_ += n;
      entry = strings_.size();
      if (n > 0) strings_.push_back(out);
    }
    return true;
  }

  // A name: copied wherever it is used, so every use is charged.
  bool readText(std::string_view& out, std::string_view what) {
    const std::size_t start = pos_;
    std::size_t entry = 0;
    return readTextAt(out, entry, what) && chargeText(start, out.size());
  }

  // A string value. A long text is copied once and shared by every later reference to it,
  // so only its first use is charged: a reference adds no text. Short texts are copied.
  bool readString(Value& out) {
    const std::size_t start = pos_;
    std::string_view text;
    std::size_t entry = 0;
    if (!readTextAt(text, entry, "string")) return false;
    if (text.size() < kShareTextsFrom) {
      if (!chargeText(start, text.size())) return false;
      out = Value(text);
      return true;
    }
    if (entry >= sharedTexts_.size()) sharedTexts_.resize(strings_.size());
    std::shared_ptr<const std::string>& shared = sharedTexts_[entry];
    if (!shared) {
      if (!chargeText(start, text.size())) return false;
      shared = std::make_shared<const std::string>(text);
    }
    out = Value::sharedString(shared);
    return true;
  }

  // The U29 every complex value starts with: a reference to the object table, or the
  // inline bits above the flag. A reference must name a value of the marker's type.
  bool readHeader(std::uint8_t mark, Value& out, std::uint32_t& bits, bool& isReference) {
    const std::size_t start = pos_;
    std::uint32_t u = 0;
    if (!readU29(u, "header")) return false;
    isReference = (u & 1u) == 0;
    bits = u >> 1;
    if (!isReference) return true;
    if (bits >= objects_.size()) {
      return fail(start, cat("object reference ", bits, " out of range (", objects_.size(),
                             " objects so far)"));
    }
    const Value& target = objects_[bits];
    if (marker::ofComplex(target.type()) != mark) {
      return fail(start, cat("object reference ", bits, " is of type ", typeName(target.type()),
                             ", not the type of marker 0x", hex(mark)));
    }
    out = target;
    return true;
  }

  static std::string hex(std::uint8_t b) {
    static constexpr char digits[] = "0123456789abcdef";
    return {digits[b >> 4], digits[b & 15]};
  }

  // A new complex value takes the next object table entry before its contents are read.
  template <class Node>
  void enter(Value& out, std::shared_ptr<Node> node) {
    out = std::move(node);
    objects_.push_back(out);
  }

  template <class Node>
  Node& enterNew(Value& out) {
    auto node = std::make_shared<Node>();
    Node& held = *node;
    enter(out, std::move(node));
    return held;
  }

  bool deeper(std::size_t start) {
    if (depth_ < limits_.maxDepth) return true;
    return fail(start, cat("nesting deeper than ", limits_.maxDepth, " levels"));
  }

  bool readValue(Value& out) {
    const std::size_t start = pos_;
    std::uint8_t mark = 0;
    if (!readByte(mark, "value marker")) return false;
    switch (mark) {
      case marker::kUndefined: out = Value(); return true;
      case marker::kNull: out = Value::null(); return true;
      case marker::kFalse: out = false; return true;
      case marker::kTrue: out = true; return true;
      case marker::kInteger: {
        std::uint32_t u = 0;
        if (!readU29(u, "integer")) return false;
        // 29-bit two's complement: move bit 28 to the sign bit and shift back.
        out = static_cast<std::int32_t>(u << 3) >> 3;
        return true;
      }
      case marker::kDouble: {
        double d = 0;
        if (!readDouble(d)) return false;
        out = d;
        return true;
      }
      case marker::kString: return readString(out);
      case marker::kXmlDocument: return readXml<XmlDocument>(start, mark, out);
      case marker::kXml: return readXml<Xml>(start, mark, out);
      case marker::kDate: return readDate(out);
      case marker::kArray: return readArray(start, out);
      case marker::kObject: return readObject(start, out);
      case marker::kByteArray: return readByteArray(start, out);
      case marker::kVectorInt: return readNumberVector<std::int32_t>(start, mark, out);
      case marker::kVectorUInt: return readNumberVector<std::uint32_t>(start, mark, out);
      case marker::kVectorDouble: return readNumberVector<double>(start, mark, out);
      case marker::kVectorObject: return readObjectVector(start, out);
      case marker::kDictionary: return readDictionary(start, out);
      default: return fail(start, cat("unknown value marker 0x", hex(mark)));
    }
  }

  template <class Node>
  bool readXml(std::size_t start, std::uint8_t mark, Value& out) {
    std::uint32_t length = 0;
    bool isReference = false;
    if (!readHeader(mark, out, length, isReference)) return false;
    if (isReference) return true;
    if (!need(start, length, "xml text")) return false;
    auto node = Node::create(std::string(reinterpret_cast<const char*>(in_.data() + pos_), length));
    pos_ += length;
    enter(out, node);
    return true;
  }

  bool readDate(Value& out) {
    std::uint32_t unused = 0;
    bool isReference = false;
    if (!readHeader(marker::kDate, out, unused, isReference)) return false;
    if (isReference) return true;
    double millis = 0;
    if (!readDouble(millis)) return false;
    enter(out, Date::create(millis));
    return true;
  }

  bool readByteArray(std::size_t start, Value& out) {
    std::uint32_t length = 0;
    bool isReference = false;
    if (!readHeader(marker::kByteArray, out, length, isReference)) return false;
    if (isReference) return true;
    if (!need(start, length, "byte array")) return false;
    const auto* first = in_.data() + pos_;
    pos_ += length;
    enter(out, ByteArray::create(std::vector<std::uint8_t>(first, first + length)));
    return true;
  }

  // Named members up to the empty name that ends them. A name given twice is refused: no
  // writer produces it, and the value it would replace could hold a cycle that nothing
  // reaches any more.
  bool readDynamicMembers(Members& members) {
    for (;;) {
      const std::size_t nameAt = pos_;
      std::string_view name;
      if (!readText(name, "member name")) return false;
      if (name.empty()) return true;
      if (!readNamedValue(members, name, nameAt)) return false;
    }
  }

  // The member's value, read in place: nothing else adds members to this list meanwhile.
  bool readNamedValue(Members& members, std::string_view name, std::size_t nameAt) {
    Value* value = members.insert(name);
    if (value == nullptr) return fail(nameAt, cat("member '", name, "' named twice"));
    return readValue(*value);
  }

  // The associative part is mostly empty: its Members are made only for a first name.
  bool readAssociative(Array& array) {
    const std::size_t nameAt = pos_;
    std::string_view name;
    if (!readText(name, "member name")) return false;
    if (name.empty()) return true;
    Members& members = array.assoc();
    return readNamedValue(members, name, nameAt) && readDynamicMembers(members);
  }

  bool readArray(std::size_t start, Value& out) {
    std::uint32_t denseCount = 0;
    bool isReference = false;
    if (!readHeader(marker::kArray, out, denseCount, isReference)) return false;
    if (isReference) return true;
    if (!deeper(start)) return false;
    const DepthGuard guard(depth_);
    Array& array = enterNew<Array>(out);
    if (!readAssociative(array)) return false;
    // Every element takes at least one byte.
    if (!need(start, denseCount, "array elements")) return false;
    array.dense().reserve(std::min<std::size_t>(denseCount, kReserveAtMost));
    for (std::uint32_t i = 0; i < denseCount; ++i) {
      // Read in place: nothing else adds to this array while its element is read.
      if (!readValue(array.dense().emplace_back())) return false;
    }
    return true;
  }

  bool readTraits(std::size_t start, std::uint32_t bits, std::size_t& index) {
    if ((bits & 1u) == 0) {
      index = bits >> 1;
      if (index >= traits_.size()) {
        return fail(start, cat("traits reference ", index, " out of range (", traits_.size(),
                               " traits so far)"));
      }
      return true;
    }
    if ((bits & 2u) != 0) {
      std::string_view className;
      if (!readText(className, "class name")) return false;
      return fail(start, cat("externalizable object of class '", className, "' is not supported"));
    }
    Traits traits;
    traits.dynamic = (bits & 4u) != 0;
    const std::uint32_t sealedCount = bits >> 3;
    if (!readText(traits.className, "class name")) return false;
    if (!need(start, sealedCount, "sealed member names")) return false;
    traits.sealed.reserve(sealedCount);
    std::unordered_set<std::string_view> seen;
    for (std::uint32_t i = 0; i < sealedCount; ++i) {
      const std::size_t nameAt = pos_;
      std::string_view name;
      if (!readText(name, "sealed member name")) return false;
      if (!seen.insert(name).second) return fail(nameAt, cat("sealed member '", name, "' named twice"));
      traits.sealed.push_back(name);
    }
    index = traits_.size();
    traits_.push_back(std::move(traits));
    return true;
  }

  bool readObject(std::size_t start, Value& out) {
    std::uint32_t bits = 0;
    bool isReference = false;
    if (!readHeader(marker::kObject, out, bits, isReference)) return false;
    if (isReference) return true;
    std::size_t traitsIndex = 0;
    if (!readTraits(start, bits, traitsIndex)) return false;
    if (!deeper(start)) return false;
    const DepthGuard guard(depth_);
    const bool dynamic = traits_[traitsIndex].dynamic;
    const std::size_t sealedCount = traits_[traitsIndex].sealed.size();
    const std::string_view className = traits_[traitsIndex].className;
    // Each sealed value takes a byte or more; the class and member names are copied into
    // every object, so they count as text read.
    if (!need(start, sealedCount, "sealed member values") || !chargeText(start, className.size())) {
      return false;
    }
    ObjectPtr created = Object::create();
    Object& object = *created;
    object.setClassName(std::string(className));
    object.setDynamic(dynamic);
    object.reserve(std::min(sealedCount + traits_[traitsIndex].lastDynamicCount, kReserveAtMost));
    enter(out, std::move(created));
    // Members are added as their values arrive, so a nested input cannot make every level
    // hold its whole class at once.
    for (std::size_t i = 0; i < sealedCount; ++i) {
      // Looked up each time: reading a value may add traits and move the table.
      const std::string_view name = traits_[traitsIndex].sealed[i];
      if (!chargeText(start, name.size())) return false;
      Value* value = object.insert(name);  // the names are distinct, checked with the traits
      if (value == nullptr) return fail(start, cat("sealed member '", name, "' named twice"));
      if (!readValue(*value)) return false;
    }
    object.setSealedCount(sealedCount);
    if (!dynamic) return true;
    if (!readDynamicMembers(object)) return false;
    traits_[traitsIndex].lastDynamicCount = object.size() - sealedCount;
    return true;
  }


  template <class T>
  bool readNumberVector(std::size_t start, std::uint8_t mark, Value& out) {
    std::uint32_t count = 0;
    bool isReference = false;
    if (!readHeader(mark, out, count, isReference)) return false;
    if (isReference) return true;
    std::uint8_t fixed = 0;
    if (!readByte(fixed, "vector flag")) return false;
    if (!need(start, std::uint64_t{count} * sizeof(T), "vector items")) return false;
    std::vector<T> items;
    items.reserve(count);
    for (std::uint32_t i = 0; i < count; ++i) {
      if constexpr (std::is_same_v<T, double>) {
        double d = 0;
        readDouble(d);
        items.push_back(d);
      } else {
        std::uint32_t u = 0;
        for (int k = 0; k < 4; ++k) u = (u << 8) | in_[pos_++];
        items.push_back(static_cast<T>(u));
      }
    }
    enter(out, Vector<T>::create(std::move(items), fixed != 0));
    return true;
  }

  bool readObjectVector(std::size_t start, Value& out) {
    std::uint32_t count = 0;
    bool isReference = false;
    if (!readHeader(marker::kVectorObject, out, count, isReference)) return false;
    if (isReference) return true;
    std::uint8_t fixed = 0;
    if (!readByte(fixed, "vector flag")) return false;
    std::string_view typeName;
    if (!readText(typeName, "vector type name")) return false;
    if (!need(start, count, "vector items")) return false;
    if (!deeper(start)) return false;
    const DepthGuard guard(depth_);
    ObjectVector& vector = enterNew<ObjectVector>(out);
    vector.fixed = fixed != 0;
    vector.typeName = typeName;
    vector.items.reserve(std::min<std::size_t>(count, kReserveAtMost));
    for (std::uint32_t i = 0; i < count; ++i) {
      if (!readValue(vector.items.emplace_back())) return false;
    }
    return true;
  }

  bool readDictionary(std::size_t start, Value& out) {
    std::uint32_t count = 0;
    bool isReference = false;
    if (!readHeader(marker::kDictionary, out, count, isReference)) return false;
    if (isReference) return true;
    std::uint8_t weak = 0;
    if (!readByte(weak, "dictionary flag")) return false;
    if (!need(start, std::uint64_t{count} * 2, "dictionary entries")) return false;
    if (!deeper(start)) return false;
    const DepthGuard guard(depth_);
    Dictionary& dictionary = enterNew<Dictionary>(out);
    dictionary.weakKeys = weak != 0;
    dictionary.entries.reserve(std::min<std::size_t>(count, kReserveAtMost));
    for (std::uint32_t i = 0; i < count; ++i) {
      auto& [key, value] = dictionary.entries.emplace_back();
      if (!readValue(key) || !readValue(value)) return false;
    }
    return true;
  }

  std::span<const std::uint8_t> in_;
  const Limits& limits_;
  std::size_t pos_ = 0;
  std::size_t depth_ = 0;
  std::size_t textBudget_ = 0;
  std::vector<std::string_view> strings_;
  // The shared copy of each long string value met so far, by string table entry.
  std::vector<std::shared_ptr<const std::string>> sharedTexts_;
  std::vector<Traits> traits_;
  std::vector<Value> objects_;
  DecodeError error_;
};

}  // namespace

DecodeResult decode(std::span<const std::uint8_t> bytes, const Limits& limits) {
  return Decoder(bytes, limits).run();
}

}  // namespace mv::amf
