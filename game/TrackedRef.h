// A reference to an element that may be destroyed while the reference is held: it reads as
// null from then on, so services can keep "the walkthrough element" or "the fade target"
// without ever touching a freed node.
#pragma once

#include <memory>

#include "framework/core/Signal.h"

namespace game {

template <typename T>
class TrackedRef {
 public:
  TrackedRef() = default;
  TrackedRef(T* target) { reset(target); }  // NOLINT: assigning a pointer is the point

  TrackedRef& operator=(T* target) {
    reset(target);
    return *this;
  }

  void reset(T* target = nullptr) {
    ptr_ = target;
    life_ = target ? static_cast<const fw::Trackable*>(target)->life_token() : std::weak_ptr<void>();
  }

  // The element, or null when none is held or it has been destroyed.
  T* get() const { return ptr_ && !life_.expired() ? ptr_ : nullptr; }
  T* operator->() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const T* other) const { return get() == other; }

 private:
  T* ptr_ = nullptr;
  std::weak_ptr<void> life_;
};

}  // namespace game
