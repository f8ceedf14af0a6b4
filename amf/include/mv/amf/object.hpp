#pragma once

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "mv/amf/members.hpp"
#include "mv/amf/value.hpp"

namespace mv::amf {

// An AMF3 object: an optional class name, sealed members (the class's fixed fields,
// always first and in class order) and dynamic members in insertion order.
// Externalizable objects are not representable; the reader refuses them.
class Object : public Members {
 public:
  // A new anonymous dynamic object, the shape of every record the hub keeps.
  static ObjectPtr create() { return std::make_shared<Object>(); }
  static ObjectPtr create(std::initializer_list<Member> members) {
    return std::make_shared<Object>(members);
  }
  // A typed object whose sealed members start out undefined.
  static ObjectPtr create(std::string className, const std::vector<std::string>& sealedNames,
                          bool dynamic);

  Object() = default;
  explicit Object(std::initializer_list<Member> members) : Members(members) {}

  const std::string& className() const noexcept { return className_; }
  void setClassName(std::string name) { className_ = std::move(name); }
  bool isDynamic() const noexcept { return dynamic_; }
  void setDynamic(bool dynamic) noexcept { dynamic_ = dynamic; }
  std::size_t sealedCount() const noexcept { return pinnedCount(); }
  // Makes the first `count` members (at most all of them) the class's sealed fields.
  void setSealedCount(std::size_t count) noexcept { pinFirst(std::min(count, size())); }

 private:
  std::string className_;
  bool dynamic_ = true;
};

// An AMF3 array: a dense part indexed from 0 and an associative part of named members.
class Array {
 public:
  static ArrayPtr create() { return std::make_shared<Array>(); }
  static ArrayPtr create(std::initializer_list<Value> items) {
    return std::make_shared<Array>(items);
  }

  Array() = default;
  explicit Array(std::initializer_list<Value> items) : dense_(items) {}

  std::size_t size() const noexcept { return dense_.size(); }
  bool empty() const noexcept { return dense_.empty() && (!assoc_ || assoc_->empty()); }
  // The element, or undefined past the end.
  const Value& at(std::size_t index) const noexcept;
  // Sets an element; writing past the end fills the gap with undefined.
  void set(std::size_t index, Value value);
  void push(Value value) { dense_.push_back(std::move(value)); }
  void clear() {
    dense_.clear();
    assoc_.reset();
  }

  std::vector<Value>& dense() noexcept { return dense_; }
  const std::vector<Value>& dense() const noexcept { return dense_; }
  std::vector<Value>::const_iterator begin() const noexcept { return dense_.begin(); }
  std::vector<Value>::const_iterator end() const noexcept { return dense_.end(); }

  // The associative part, created when first asked for: most arrays never have one.
  Members& assoc();
  const Members& assoc() const noexcept;

 private:
  std::vector<Value> dense_;
  std::unique_ptr<Members> assoc_;
};

}  // namespace mv::amf
