/*
 * Handles the payload of a value, a tagged union whose active member follows from the type and,
 * for strings, from a flag telling inline text from text shared through a pointer. Copying, moving
 * and reading all have to consult both, because using the inactive member is undefined behaviour.
 * Reads of the wrong type give a fallback or an empty string instead of failing.
 */
#include <cmath>
#include <limits>

#include "mv/amf/value.hpp"

namespace mv::amf {

std::string_view typeName(Type type) noexcept {
  switch (type) {
    case Type::Undefined: return "undefined";
    case Type::Null: return "null";
    case Type::Boolean: return "boolean";
    case Type::Integer: return "integer";
    case Type::Double: return "double";
    case Type::String: return "string";
    case Type::XmlDocument: return "xml-document";
    case Type::Date: return "date";
    case Type::Array: return "array";
    case Type::Object: return "object";
    case Type::Xml: return "xml";
    case Type::ByteArray: return "byte-array";
    case Type::VectorInt: return "vector-int";
    case Type::VectorUInt: return "vector-uint";
    case Type::VectorDouble: return "vector-double";
    case Type::VectorObject: return "vector-object";
    case Type::Dictionary: return "dictionary";
  }
  return "unknown";
}

std::int32_t Value::asInt(std::int32_t fallback) const noexcept {
  if (isInteger()) return int_;
  if (!isDouble() || std::isnan(double_)) return fallback;
  constexpr double lo = std::numeric_limits<std::int32_t>::min();
  constexpr double hi = std::numeric_limits<std::int32_t>::max();
  // Clamped before the cast, since converting an out-of-range double is undefined: 3e9 gives
  // 2147483647, while -2.9 passes through and becomes -2.
  if (double_ <= lo) return std::numeric_limits<std::int32_t>::min();
  if (double_ >= hi) return std::numeric_limits<std::int32_t>::max();
  return static_cast<std::int32_t>(double_);  // truncates toward zero
}

Value Value::sharedString(std::shared_ptr<const std::string> text) {
  if (!text) return Value(std::string());
  Value v;
  // The const is dropped only to fit the untyped pointer; stringRef restores it when reading.
  new (&v.node_) std::shared_ptr<void>(std::const_pointer_cast<std::string>(std::move(text)));
  v.type_ = Type::String;
  v.sharedText_ = true;
  return v;
}

std::string Value::asString(std::string_view fallback) const {
  return isString() ? stringRef() : std::string(fallback);
}

const std::string& Value::stringRef() const noexcept {
  static const std::string empty;
  if (!isString()) return empty;
  return sharedText_ ? *static_cast<const std::string*>(node_.get()) : string_;
}

// Expects that this value holds no live payload and that `other` holds a string or a node, not a
// scalar. The type is set last, so a throwing string copy leaves it unchanged.
void Value::copyPayload(const Value& other) {
  if (other.type_ == Type::String && !other.sharedText_) {
    new (&string_) std::string(other.string_);
  } else {
    new (&node_) std::shared_ptr<void>(other.node_);
  }
  type_ = other.type_;
  sharedText_ = other.sharedText_;
}

void Value::takePayload(Value& other) noexcept {
  if (other.type_ == Type::String && !other.sharedText_) {
    new (&string_) std::string(std::move(other.string_));
    // Ended by hand, because the type becomes Undefined below and no longer tells that a string
    // lives here.
    other.string_.~basic_string();
  } else {
    new (&node_) std::shared_ptr<void>(std::move(other.node_));
    other.node_.~shared_ptr();
  }
  type_ = other.type_;
  sharedText_ = other.sharedText_;
  other.type_ = Type::Undefined;
  other.sharedText_ = false;
}

bool operator==(const Value& a, const Value& b) noexcept {
  // No numeric conversion: Integer 1 and Double 1.0 differ.
  if (a.type_ != b.type_) return false;
  switch (a.type_) {
    case Type::Undefined:
    case Type::Null: return true;
    case Type::Boolean: return a.bool_ == b.bool_;
    case Type::Integer: return a.int_ == b.int_;
    case Type::Double: return a.double_ == b.double_;
    case Type::String: return a.stringRef() == b.stringRef();
    // Complex values compare by identity: two separate arrays with the same elements are unequal.
    default: return a.node_ == b.node_;
  }
}

}  // namespace mv::amf
