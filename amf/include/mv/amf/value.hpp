#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace mv::amf {

class Object;
class Array;
struct XmlDocument;
struct Date;
struct Xml;
struct ByteArray;
template <class T>
struct Vector;
struct ObjectVector;
struct Dictionary;

using ObjectPtr = std::shared_ptr<Object>;
using ArrayPtr = std::shared_ptr<Array>;
using XmlDocumentPtr = std::shared_ptr<XmlDocument>;
using DatePtr = std::shared_ptr<Date>;
using XmlPtr = std::shared_ptr<Xml>;
using ByteArrayPtr = std::shared_ptr<ByteArray>;
using IntVector = Vector<std::int32_t>;
using UIntVector = Vector<std::uint32_t>;
using DoubleVector = Vector<double>;
using IntVectorPtr = std::shared_ptr<IntVector>;
using UIntVectorPtr = std::shared_ptr<UIntVector>;
using DoubleVectorPtr = std::shared_ptr<DoubleVector>;
using ObjectVectorPtr = std::shared_ptr<ObjectVector>;
using DictionaryPtr = std::shared_ptr<Dictionary>;

// One entry per AMF3 type; false and true are one Boolean type here.
enum class Type : std::uint8_t {
  Undefined,
  Null,
  Boolean,
  Integer,
  Double,
  String,
  XmlDocument,
  Date,
  Array,
  Object,
  Xml,
  ByteArray,
  VectorInt,
  VectorUInt,
  VectorDouble,
  VectorObject,
  Dictionary,
};

std::string_view typeName(Type type) noexcept;

struct Null {
  friend bool operator==(Null, Null) noexcept = default;
};

// The values an AMF3 integer can hold.
inline constexpr std::int32_t kMinInteger = -(1 << 28);
inline constexpr std::int32_t kMaxInteger = (1 << 28) - 1;

// The Type of each complex node class.
template <class T>
struct NodeType;
template <> struct NodeType<XmlDocument> { static constexpr Type value = Type::XmlDocument; };
template <> struct NodeType<Date> { static constexpr Type value = Type::Date; };
template <> struct NodeType<Array> { static constexpr Type value = Type::Array; };
template <> struct NodeType<Object> { static constexpr Type value = Type::Object; };
template <> struct NodeType<Xml> { static constexpr Type value = Type::Xml; };
template <> struct NodeType<ByteArray> { static constexpr Type value = Type::ByteArray; };
template <> struct NodeType<IntVector> { static constexpr Type value = Type::VectorInt; };
template <> struct NodeType<UIntVector> { static constexpr Type value = Type::VectorUInt; };
template <> struct NodeType<DoubleVector> { static constexpr Type value = Type::VectorDouble; };
template <> struct NodeType<ObjectVector> { static constexpr Type value = Type::VectorObject; };
template <> struct NodeType<Dictionary> { static constexpr Type value = Type::Dictionary; };

template <class T>
concept NodeClass = requires { NodeType<T>::value; };

// One AMF3 value. Scalars and strings are held by value; every complex type is a
// shared, reference-counted node, so copies of a Value share the node and its identity.
// A string may also share one immutable text (Value::sharedString): a text that a file
// repeats by reference is then held once however often it is met.
// Comparison follows the same rule: scalars by value, complex values by identity.
// (A tagged union rather than std::variant: copies and moves of scalars stay inline,
// which the codec feels on every value.)
class Value {
 public:
  Value() noexcept : raw_(0) {}
  Value(Null) noexcept : type_(Type::Null), raw_(0) {}
  Value(std::nullptr_t) noexcept : type_(Type::Null), raw_(0) {}
  Value(bool b) noexcept : type_(Type::Boolean), raw_(0) { bool_ = b; }
  // Whole numbers that fit 32 bits are integers; wider ones become doubles.
  template <std::integral T>
    requires(!std::same_as<T, bool>)
  Value(T n) noexcept : raw_(0) {
    if (std::in_range<std::int32_t>(n)) {
      type_ = Type::Integer;
      int_ = static_cast<std::int32_t>(n);
    } else {
      type_ = Type::Double;
      double_ = static_cast<double>(n);
    }
  }
  Value(double d) noexcept : type_(Type::Double), double_(d) {}
  Value(std::string s) noexcept : type_(Type::String) { new (&string_) std::string(std::move(s)); }
  Value(std::string_view s) : type_(Type::String) { new (&string_) std::string(s); }
  Value(const char* s) : Value(std::string_view(s)) {}
  // A raw pointer would silently become a Boolean.
  template <class T>
  Value(T*) = delete;
  // A null pointer of any complex type is the AMF3 null.
  template <NodeClass T>
  Value(std::shared_ptr<T> node) noexcept {
    if (node) {
      type_ = NodeType<T>::value;
      new (&node_) std::shared_ptr<void>(std::move(node));
    } else {
      type_ = Type::Null;
      raw_ = 0;
    }
  }

  Value(const Value& other) : raw_(0) { copyFrom(other); }
  Value(Value&& other) noexcept : raw_(0) { takeFrom(other); }
  Value& operator=(const Value& other) {
    if (this == &other) return *this;
    if (!holdsPayload()) {
      copyFrom(other);
      return *this;
    }
    // Copied first: `other` may live inside a node that this value is the last to hold.
    Value copy(other);
    reset();
    takeFrom(copy);
    return *this;
  }
  Value& operator=(Value&& other) noexcept {
    if (this == &other) return *this;
    if (!holdsPayload()) {
      takeFrom(other);
      return *this;
    }
    Value taken(std::move(other));
    reset();
    takeFrom(taken);
    return *this;
  }
  ~Value() { reset(); }

  static Value undefined() noexcept { return {}; }
  static Value null() noexcept { return Value(Null{}); }
  // A string whose text is shared by every copy; it reads, compares and writes like any
  // other string. A null text gives the empty string.
  static Value sharedString(std::shared_ptr<const std::string> text);

  Type type() const noexcept { return type_; }
  bool is(Type t) const noexcept { return type_ == t; }
  bool isUndefined() const noexcept { return is(Type::Undefined); }
  bool isNull() const noexcept { return is(Type::Null); }
  // Null or undefined: the value counts as absent.
  bool isNullish() const noexcept { return isUndefined() || isNull(); }
  bool isBool() const noexcept { return is(Type::Boolean); }
  bool isInteger() const noexcept { return is(Type::Integer); }
  bool isDouble() const noexcept { return is(Type::Double); }
  bool isNumber() const noexcept { return isInteger() || isDouble(); }
  bool isString() const noexcept { return is(Type::String); }
  bool isObject() const noexcept { return is(Type::Object); }
  bool isArray() const noexcept { return is(Type::Array); }
  // Held by a shared node (everything from XMLDocument on).
  bool isComplex() const noexcept { return type_ >= Type::XmlDocument; }

  // Typed reads. Each returns the fallback when the value is not of a fitting type.
  bool asBool(bool fallback = false) const noexcept { return isBool() ? bool_ : fallback; }
  // An integer, or a double with its fraction cut and saturated to 32 bits (NaN gives the fallback).
  std::int32_t asInt(std::int32_t fallback = 0) const noexcept;
  double asDouble(double fallback = 0.0) const noexcept {
    return isInteger() ? int_ : isDouble() ? double_ : fallback;
  }
  std::string asString(std::string_view fallback = {}) const;
  // The held text, or an empty one; no copy.
  const std::string& stringRef() const noexcept;

  ObjectPtr asObject() const noexcept { return as<Object>(); }
  ArrayPtr asArray() const noexcept { return as<Array>(); }
  // The shared node of type T, or null when the value holds something else.
  template <NodeClass T>
  std::shared_ptr<T> as() const noexcept {
    if (type_ != NodeType<T>::value) return nullptr;
    return std::static_pointer_cast<T>(node_);
  }
  // Identity of a complex value (its node), null for scalars.
  const void* node() const noexcept { return isComplex() ? node_.get() : nullptr; }
  // How many Values and pointers hold this node (0 for scalars). One holder means the
  // node cannot be met twice in a graph, which spares the writer a table entry.
  long holders() const noexcept { return isComplex() ? node_.use_count() : 0; }

  friend bool operator==(const Value& a, const Value& b) noexcept;

 private:
  // A text or a node: something to release, which might even hold the value assigned.
  bool holdsPayload() const noexcept { return type_ >= Type::String; }

  void reset() noexcept {
    if (type_ == Type::String && !sharedText_) {
      string_.~basic_string();
    } else if (holdsPayload()) {
      node_.~shared_ptr();
    }
    type_ = Type::Undefined;
    sharedText_ = false;
  }

  // Both assume this value holds nothing (undefined, no payload). Scalars are copied
  // here, inline; texts and nodes out of line.
  void copyFrom(const Value& other) {
    if (other.holdsPayload()) {
      copyPayload(other);
    } else {
      copyScalar(other);
    }
  }
  // Leaves `other` undefined.
  void takeFrom(Value& other) noexcept {
    if (other.holdsPayload()) {
      takePayload(other);
    } else {
      copyScalar(other);
      other.type_ = Type::Undefined;
    }
  }
  // Every scalar constructor fills raw_ first, so its 8 bytes carry any scalar whole.
  void copyScalar(const Value& other) noexcept {
    raw_ = other.raw_;
    type_ = other.type_;
  }
  void copyPayload(const Value& other);
  void takePayload(Value& other) noexcept;

  Type type_ = Type::Undefined;
  bool sharedText_ = false;  // a String whose text is held by node_
  union {
    std::uint64_t raw_;
    bool bool_;
    std::int32_t int_;
    double double_;
    std::string string_;
    std::shared_ptr<void> node_;  // the node (its class is the one NodeType maps to type_) or the shared text
  };
};

}  // namespace mv::amf
