/*
 * Builds objects with a fixed set of leading members, and gives arrays a dense part that grows on
 * write beside named members allocated on first mutable use.
 */
#include "mv/amf/object.hpp"

namespace mv::amf {

ObjectPtr Object::create(std::string className, const std::vector<std::string>& sealedNames,
                         bool dynamic) {
  auto object = std::make_shared<Object>();
  object->className_ = std::move(className);
  object->dynamic_ = dynamic;
  // A name given twice is one field.
  for (const std::string& name : sealedNames) object->insert(name);
  // Uses the object's own count, since insert skips repeated names and sealedNames may be longer.
  object->pinFirst(object->size());
  return object;
}

const Value& Array::at(std::size_t index) const noexcept {
  static const Value undefined;
  return index < dense_.size() ? dense_[index] : undefined;
}

void Array::set(std::size_t index, Value value) {
  // Setting index 5 of an empty array makes six elements, the first five default values.
  if (index >= dense_.size()) dense_.resize(index + 1);
  dense_[index] = std::move(value);
}

Members& Array::assoc() {
  if (!assoc_) assoc_ = std::make_unique<Members>();
  return *assoc_;
}

const Members& Array::assoc() const noexcept {
  static const Members none;
  return assoc_ ? *assoc_ : none;
}

}  // namespace mv::amf
