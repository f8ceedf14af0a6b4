#pragma once
// Anything that owns timers, tweens or listeners: a display object, or a module's token. When an
// owner is destroyed everything it owns goes quiet; nothing calls into it again.
#include <memory>

namespace mv::stage {

class Owner {
 public:
  Owner() : life_(std::make_shared<char>('\0')) {}
  // A copy is a new owner with a lifetime of its own.
  Owner(const Owner&) : Owner() {}
  Owner& operator=(const Owner&) { return *this; }
  virtual ~Owner() = default;

  std::weak_ptr<const void> lifetime() const { return life_; }

 private:
  std::shared_ptr<const void> life_;
};

// A non-owning reference that turns null when its object is destroyed.
template <class T>
class Weak {
 public:
  Weak() = default;
  Weak(T* p) : p_(p) {  // NOLINT: implicit on purpose
    if (p) life_ = p->lifetime();
  }
  T* get() const { return life_.expired() ? nullptr : p_; }
  T* operator->() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const T* p) const { return get() == p; }
  void reset() { *this = Weak(); }

 private:
  T* p_ = nullptr;
  std::weak_ptr<const void> life_;
};

}  // namespace mv::stage
