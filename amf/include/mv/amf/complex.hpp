#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "mv/amf/value.hpp"

namespace mv::amf {

// The complex types the hub never uses itself but keeps intact through a rewrite.
// Each is a shared node: a value referenced twice in a file is one node here.

// The legacy XMLDocument type; its text as stored.
struct XmlDocument {
  std::string text;
  static XmlDocumentPtr create(std::string text) {
    return std::make_shared<XmlDocument>(XmlDocument{std::move(text)});
  }
};

// The E4X XML type; its text as stored.
struct Xml {
  std::string text;
  static XmlPtr create(std::string text) { return std::make_shared<Xml>(Xml{std::move(text)}); }
};

// Milliseconds since 1970-01-01 UTC (the time zone is not part of the format).
struct Date {
  double millis = 0.0;
  static DatePtr create(double millis) { return std::make_shared<Date>(Date{millis}); }
};

struct ByteArray {
  std::vector<std::uint8_t> bytes;
  static ByteArrayPtr create(std::vector<std::uint8_t> bytes = {}) {
    return std::make_shared<ByteArray>(ByteArray{std::move(bytes)});
  }
};

// Vector.<int>, Vector.<uint> and Vector.<Number>.
template <class T>
struct Vector {
  bool fixed = false;
  std::vector<T> items;
  static std::shared_ptr<Vector> create(std::vector<T> items = {}, bool fixed = false) {
    return std::make_shared<Vector>(Vector{fixed, std::move(items)});
  }
};

// Vector.<T> of any other element type; typeName is the element class ("" or "*" for any).
struct ObjectVector {
  bool fixed = false;
  std::string typeName;
  std::vector<Value> items;
  static ObjectVectorPtr create(std::string typeName = {}, std::vector<Value> items = {},
                                bool fixed = false) {
    return std::make_shared<ObjectVector>(ObjectVector{fixed, std::move(typeName), std::move(items)});
  }
};

// A Dictionary keeps its entries in stored order; keys may be of any type.
struct Dictionary {
  bool weakKeys = false;
  std::vector<std::pair<Value, Value>> entries;
  static DictionaryPtr create(bool weakKeys = false) {
    return std::make_shared<Dictionary>(Dictionary{weakKeys, {}});
  }
};

}  // namespace mv::amf
