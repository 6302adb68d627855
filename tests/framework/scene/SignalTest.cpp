/*
 * Pins down how a signal delivers when its handlers change the set of connections, destroy an
 * owner or destroy the signal itself in the middle of an emit. Handlers write to local vectors or
 * counters that the tests then compare, so both the order and the number of calls are checked.
 */
#include "framework/core/Signal.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

struct Owner : fw::Trackable {};

TEST(Signal, DeliversInSubscriptionOrderWithArguments) {
  fw::Signal<int, const std::string&> sig;
  std::vector<std::string> seen;
  sig.connect([&](int n, const std::string& s) { seen.push_back("a" + std::to_string(n) + s); });
  sig.connect([&](int n, const std::string& s) { seen.push_back("b" + std::to_string(n) + s); });
  sig.emit(1, "x");
  EXPECT_EQ(seen, (std::vector<std::string>{"a1x", "b1x"}));
}

TEST(Signal, ConnectionEndsWithItsOwner) {
  fw::Signal<> sig;
  int calls = 0;
  auto owner = std::make_unique<Owner>();
  sig.connect([&] { ++calls; }, owner.get());
  sig.emit();
  owner.reset();
  sig.emit();
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(sig.connection_count(), 0u);
}

// The size check lets the first handler connect just once: the first emit leaves {1}, the second
// adds 1 and then 2.
TEST(Signal, HandlerConnectingDuringDeliveryIsCalledFromTheNextEmit) {
  fw::Signal<> sig;
  std::vector<int> seen;
  sig.connect([&] {
    seen.push_back(1);
    if (seen.size() == 1) sig.connect([&] { seen.push_back(2); });
  });
  sig.emit();
  EXPECT_EQ(seen, (std::vector<int>{1}));
  sig.emit();
  EXPECT_EQ(seen, (std::vector<int>{1, 1, 2}));
}

TEST(Signal, HandlerDisconnectingALaterOneStopsItInTheSameEmit) {
  fw::Signal<> sig;
  std::vector<int> seen;
  // Declared ahead of the first handler so that it can be captured by reference, and assigned
  // after it. The second emit calls disconnect on a connection that has already ended, which must
  // do no harm.
  fw::Connection second;
  sig.connect([&] {
    seen.push_back(1);
    second.disconnect();
  });
  second = sig.connect([&] { seen.push_back(2); });
  sig.emit();
  sig.emit();
  EXPECT_EQ(seen, (std::vector<int>{1, 1}));
}

TEST(Signal, HandlerDestroyingTheOwnerOfALaterHandler) {
  fw::Signal<> sig;
  auto owner = std::make_unique<Owner>();
  int later = 0;
  sig.connect([&] { owner.reset(); });
  sig.connect([&] { ++later; }, owner.get());
  sig.emit();
  EXPECT_EQ(later, 0);
}

// With depth 0 the first handler records 0 and emits 1. That inner emit records 1, disconnects the
// handler and records 11 from the second one, and the outer emit then records 10. One handler is
// left for emit(5), giving 15.
TEST(Signal, NestedEmitAndSelfDisconnect) {
  fw::Signal<int> sig;
  std::vector<int> seen;
  fw::Connection self;
  self = sig.connect([&](int depth) {
    seen.push_back(depth);
    if (depth == 0) sig.emit(1);
    self.disconnect();
  });
  sig.connect([&](int depth) { seen.push_back(10 + depth); });
  sig.emit(0);
  // Inner emit runs fully (first handler, then the second) before the outer one goes on.
  EXPECT_EQ(seen, (std::vector<int>{0, 1, 11, 10}));
  seen.clear();
  sig.emit(5);
  EXPECT_EQ(seen, (std::vector<int>{15}));
}

// The second handler still runs after the first has freed the signal, so delivery must not depend
// on the signal object staying alive.
TEST(Signal, SignalDestroyedByItsOwnHandler) {
  auto sig = std::make_unique<fw::Signal<>>();
  int after = 0;
  sig->connect([&] { sig.reset(); });
  sig->connect([&] { ++after; });
  sig->emit();  // must not touch freed memory (checked under the sanitizer build)
  EXPECT_EQ(after, 1);
}

}  // namespace
