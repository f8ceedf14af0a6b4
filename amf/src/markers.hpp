/*
 * Maps value types to the one-byte markers that precede values in AMF3 data, and fixes the limits
 * of the format's 29-bit integers. The constants mirror the wire format, so changing one breaks
 * data that already exists.
 */
#pragma once

#include <cstdint>

#include "mv/amf/value.hpp"

namespace mv::amf::marker {

inline constexpr std::uint8_t kUndefined = 0x00;
inline constexpr std::uint8_t kNull = 0x01;
inline constexpr std::uint8_t kFalse = 0x02;
// A boolean has no payload; the marker itself carries the value, which is why one type takes two
// markers.
inline constexpr std::uint8_t kTrue = 0x03;
inline constexpr std::uint8_t kInteger = 0x04;
inline constexpr std::uint8_t kDouble = 0x05;
inline constexpr std::uint8_t kString = 0x06;
inline constexpr std::uint8_t kXmlDocument = 0x07;
inline constexpr std::uint8_t kDate = 0x08;
inline constexpr std::uint8_t kArray = 0x09;
inline constexpr std::uint8_t kObject = 0x0A;
inline constexpr std::uint8_t kXml = 0x0B;
inline constexpr std::uint8_t kByteArray = 0x0C;
inline constexpr std::uint8_t kVectorInt = 0x0D;
inline constexpr std::uint8_t kVectorUInt = 0x0E;
inline constexpr std::uint8_t kVectorDouble = 0x0F;
inline constexpr std::uint8_t kVectorObject = 0x10;
inline constexpr std::uint8_t kDictionary = 0x11;

// Largest U29 and the largest length or index it can carry beside its flag bit.
inline constexpr std::uint32_t kMaxU29 = (1u << 29) - 1;
// One bit less than a U29: 268435455 shifted left by one with the flag bit set gives 536870911,
// exactly kMaxU29.
inline constexpr std::uint32_t kMaxLength = (1u << 28) - 1;

// The marker of a complex type (the scalars have their own rules).
constexpr std::uint8_t ofComplex(Type type) noexcept {
  switch (type) {
    case Type::XmlDocument: return kXmlDocument;
    case Type::Date: return kDate;
    case Type::Array: return kArray;
    case Type::Object: return kObject;
    case Type::Xml: return kXml;
    case Type::ByteArray: return kByteArray;
    case Type::VectorInt: return kVectorInt;
    case Type::VectorUInt: return kVectorUInt;
    case Type::VectorDouble: return kVectorDouble;
    case Type::VectorObject: return kVectorObject;
    case Type::Dictionary: return kDictionary;
    // Scalars land here too, so kUndefined is no error signal; call this for complex types only.
    default: return kUndefined;
  }
}

}  // namespace mv::amf::marker
