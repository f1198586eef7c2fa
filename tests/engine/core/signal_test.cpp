// Signals and their handles: who is called, in what order, and what a raise survives.

#include <memory>
#include <optional>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/signal.h"

namespace zd::test {
namespace {

using ::testing::ElementsAre;

TEST(SignalTest, CallsListenersInConnectionOrderUntilTheirHandlesGo) {
  Signal<int> signal;
  std::vector<int> heard;
  Subscription first = signal.connect([&](int v) { heard.push_back(v); });
  std::optional<Subscription> second = signal.connect([&](int v) { heard.push_back(10 * v); });
  signal.raise(1);
  second.reset();  // the handle destroyed
  signal.raise(2);
  first.reset();  // the handle reset
  signal.raise(3);
  EXPECT_THAT(heard, ElementsAre(1, 10, 2));
  EXPECT_EQ(signal.listenerCount(), 0u);
  EXPECT_FALSE(first.connected());
}

TEST(SignalTest, AHandleOutlivesItsSignal) {
  auto signal = std::make_unique<Signal<>>();
  Subscription handle = signal->connect([] {});
  EXPECT_TRUE(handle.connected());
  signal.reset();
  EXPECT_FALSE(handle.connected());
  handle.reset();  // nothing left to disconnect from
}

TEST(SignalTest, ACopiedHandleIsEmptyAndAMovedOneKeepsTheConnection) {
  Signal<> signal;
  int calls = 0;
  Subscription original = signal.connect([&] { ++calls; });
  Subscription copy(original);
  EXPECT_FALSE(copy.connected());
  copy.reset();  // disconnects nothing
  Subscription moved(std::move(original));
  signal.raise();
  EXPECT_EQ(calls, 1);
  Subscription target;
  target = std::move(moved);
  signal.raise();
  EXPECT_EQ(calls, 2);
  target = Subscription();  // assigning over a handle disconnects it
  signal.raise();
  EXPECT_EQ(calls, 2);
}

// What callbacks may do during a raise.
TEST(SignalTest, ARaiseSurvivesListenersThatDisconnectConnectOrRaiseAgain) {
  Signal<int> signal;
  std::vector<int> heard;
  Subscription self, later, added;
  self = signal.connect([&](int v) {
    heard.push_back(v);
    self.reset();   // itself, while it runs
    later.reset();  // one not yet called in this raise
    added = signal.connect([&](int w) { heard.push_back(100 + w); });
    if (v == 1) signal.raise(2);  // nested: `self` is gone already
  });
  later = signal.connect([&](int v) { heard.push_back(50 + v); });
  signal.raise(1);
  // The nested raise called only the listener connected during the outer raise.
  EXPECT_THAT(heard, ElementsAre(1, 102));
  heard.clear();
  signal.raise(3);
  EXPECT_THAT(heard, ElementsAre(103));
}

TEST(SignalTest, AListenerMayDestroyTheSignalItHears) {
  auto signal = std::make_unique<Signal<>>();
  int calls = 0;
  Subscription a = signal->connect([&] {
    ++calls;
    signal.reset();
  });
  Subscription b = signal->connect([&] { ++calls; });
  signal->raise();
  EXPECT_EQ(calls, 2);  // the raise finishes over the listeners it started with
  EXPECT_FALSE(a.connected());
}

}  // namespace
}  // namespace zd::test
