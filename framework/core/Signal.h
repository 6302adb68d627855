// Signal<Args...>: a synchronous event with ordered subscribers.
//
// emit() calls the handlers in the order they were connected, inside the call. It stays safe
// when a handler connects (new handlers are not called in the emit already running),
// disconnects (a disconnected handler is not called again, even later in the same emit),
// emits again (nested delivery) or destroys the owner of another handler. A connection made
// with an owner ends by itself when the owner is destroyed, so no handler outlives the element
// that registered it.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace fw {

// Anything that can own connections. Nodes are Trackable; so can be any long-lived object.
class Trackable {
 public:
  Trackable() : life_(std::make_shared<char>(0)) {}
  Trackable(const Trackable&) : life_(std::make_shared<char>(0)) {}
  Trackable& operator=(const Trackable&) { return *this; }
  virtual ~Trackable() = default;

  std::weak_ptr<void> life_token() const { return life_; }

 private:
  std::shared_ptr<char> life_;
};

namespace detail {
struct SlotBase {
  bool connected = true;
  bool has_owner = false;
  std::weak_ptr<void> owner;
  bool alive() const { return connected && (!has_owner || !owner.expired()); }
};
}  // namespace detail

// A handle on one subscription; it does not end the subscription when it is dropped.
class Connection {
 public:
  Connection() = default;
  explicit Connection(std::weak_ptr<detail::SlotBase> slot) : slot_(std::move(slot)) {}

  void disconnect() {
    if (auto s = slot_.lock()) s->connected = false;
  }
  bool connected() const {
    auto s = slot_.lock();
    return s && s->alive();
  }

 private:
  std::weak_ptr<detail::SlotBase> slot_;
};

template <typename... Args>
class Signal {
 public:
  using Handler = std::function<void(Args...)>;

  Signal() : state_(std::make_shared<State>()) {}
  Signal(const Signal&) = delete;
  Signal& operator=(const Signal&) = delete;

  // Connects a handler that lives until disconnected or until the signal goes away.
  Connection connect(Handler fn) { return add(std::move(fn), nullptr); }

  // Connects a handler that also ends when `owner` is destroyed.
  Connection connect(Handler fn, const Trackable* owner) { return add(std::move(fn), owner); }

  // Calls every live handler in subscription order.
  void emit(Args... args) const {
    std::shared_ptr<State> st = state_;  // the signal may be destroyed by a handler
    const std::size_t count = st->slots.size();
    ++st->emitting;
    for (std::size_t i = 0; i < count; ++i) {
      Slot* slot = st->slots[i].get();
      if (!slot->alive()) continue;
      // Slots are only swept when no delivery runs, so `slot` stays valid even when the
      // handler disconnects itself or connects others (which may grow the vector).
      slot->fn(args...);
    }
    if (--st->emitting == 0 && st->dirty) st->compact();
  }

  void operator()(Args... args) const { emit(args...); }

  std::size_t connection_count() const {
    std::size_t n = 0;
    for (const auto& s : state_->slots) n += s->alive() ? 1 : 0;
    return n;
  }

  void disconnect_all() {
    for (auto& s : state_->slots) s->connected = false;
    state_->dirty = true;
    if (state_->emitting == 0) state_->compact();
  }

 private:
  struct Slot : detail::SlotBase {
    Handler fn;
  };
  struct State {
    std::vector<std::shared_ptr<Slot>> slots;
    int emitting = 0;
    bool dirty = false;
    void compact() {
      std::erase_if(slots, [](const std::shared_ptr<Slot>& s) { return !s->alive(); });
      dirty = false;
    }
  };

  Connection add(Handler fn, const Trackable* owner) {
    auto slot = std::make_shared<Slot>();
    slot->fn = std::move(fn);
    if (owner) {
      slot->has_owner = true;
      slot->owner = owner->life_token();
    }
    // Dead slots pile up when owners die; sweep them now and then, never mid-delivery.
    if (state_->emitting == 0 && state_->slots.size() >= 8 && state_->slots.size() % 8 == 0)
      state_->compact();
    state_->slots.push_back(slot);
    return Connection(slot);
  }

  std::shared_ptr<State> state_;
};

}  // namespace fw
