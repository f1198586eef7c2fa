/*
 * Checks how coroutines wait for an Async answer and when they go on. A Completer supplies the
 * value or error, the resumption waits in TaskQueue, and the waiter runs on only when the queue is
 * drained. The small tasks below write to a shared trace, so each test can compare what ran before
 * and after a drain. The queue is static state, so the fixture empties it around each test.
 */
#include "engine/platform/async.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/entity.h"
#include "engine/core/scene.h"
#include "engine/core/task_queue.h"
#include "tests/support/scene_fixture.h"

namespace zd {
namespace {

struct Steps {
  std::string trace;
};

// Runs at once up to the co_await, so "start;" appears before any drain. An error given to the
// completer is thrown out of the co_await and lands in the catch.
Task waitFor(Async<int> answer, Steps& steps) {
  steps.trace += "start;";
  try {
    const int v = co_await answer;
    steps.trace += "got " + std::to_string(v) + ";";
  } catch (const std::exception& e) {
    steps.trace += std::string("error ") + e.what() + ";";
  }
}

// Writes nothing before the wait, so an empty trace proves that it never resumed. The owner is not
// touched after the wait.
Task waitBound(Async<int> answer, const Object& owner, Steps& steps) {
  co_await std::move(answer).boundTo(owner);
  steps.trace += "resumed;";
}

Task failing(Async<int> answer) {
  co_await answer;
  throw std::runtime_error("profile fetch broke");
}

// Notes in `freed` when the coroutine frame that holds it goes away.
struct FrameGuard {
  bool& freed;
  ~FrameGuard() { freed = true; }
};

Task waitGuarded(Async<int> answer, bool& freed, Steps& steps) {
  const FrameGuard guard{freed};
  co_await answer;
  steps.trace += "resumed;";
}

class AsyncTest : public ::testing::Test {
 protected:
  AsyncTest() { TaskQueue::clear(); }
  // Runs before the members are destroyed, so frames still queued are freed while the steps they
  // refer to exist.
  ~AsyncTest() override { TaskQueue::clear(); }
  test::LogCapture log;
  Steps steps;
};

TEST_F(AsyncTest, AnAnswerSetAlreadyStillResumesOnlyAtTheNextDrain) {
  Completer<int> answer;
  answer.setValue(7);
  waitFor(answer.async(), steps);
  EXPECT_EQ(steps.trace, "start;");
  TaskQueue::drain();
  EXPECT_EQ(steps.trace, "start;got 7;");
}

TEST_F(AsyncTest, ALaterAnswerAndAnErrorReachTheWaiter) {
  Completer<int> value;
  Completer<int> error;
  waitFor(value.async(), steps);
  waitFor(error.async(), steps);
  TaskQueue::drain();
  EXPECT_EQ(steps.trace, "start;start;");
  value.setValue(3);
  error.setError(std::runtime_error("no"));
  value.setValue(4);  // a second answer is ignored
  TaskQueue::drain();
  EXPECT_EQ(steps.trace, "start;start;got 3;error no;");
}

// The completer goes out of scope unanswered at the end of the inner block; the waiter then gets
// an exception instead of hanging.
TEST_F(AsyncTest, ADroppedCompleterFailsTheWaitAsAbandoned) {
  {
    Completer<int> answer;
    waitFor(answer.async(), steps);
  }
  TaskQueue::drain();
  EXPECT_EQ(steps.trace, "start;error the asynchronous step was abandoned;");
}

TEST_F(AsyncTest, AWaitBoundToADestroyedObjectIsDroppedWithoutResuming) {
  Completer<int> answer;
  {
    // The scene and its entity die at the end of this block, before the answer is set.
    Scene scene("owner");
    Entity& owner = scene.createEntity("owner");
    waitBound(answer.async(), owner, steps);
  }
  answer.setValue(1);
  TaskQueue::drain();
  EXPECT_EQ(steps.trace, "");
}

TEST_F(AsyncTest, AResumptionDroppedUnrunFreesTheWaitingFrame) {
  // As when a run ends one or two frames after a sign-in started: the answer is in, its
  // resumption waits in the queue, and the queue is dropped.
  bool freed = false;
  Completer<int> answer;
  answer.setValue(2);
  waitGuarded(answer.async(), freed, steps);
  EXPECT_FALSE(freed);
  TaskQueue::clear();
  EXPECT_TRUE(freed);
  EXPECT_EQ(steps.trace, "");
}

TEST_F(AsyncTest, AnExceptionLeavingATaskIsLogged) {
  Completer<int> answer;
  failing(answer.async());
  answer.setValue(1);
  TaskQueue::drain();
  EXPECT_TRUE(log.contains("task failed: profile fetch broke"));
}

// drain() returns how many entries it ran. The inner post is left for the second call, so each
// call returns 1 and runs goes from 0 to 1 to 2.
TEST_F(AsyncTest, WorkPostedWhileDrainingRunsAtTheNextDrain) {
  int runs = 0;
  TaskQueue::post([&] {
    ++runs;
    TaskQueue::post([&] { ++runs; });
  });
  EXPECT_EQ(TaskQueue::drain(), 1);
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(TaskQueue::drain(), 1);
  EXPECT_EQ(runs, 2);
}

}  // namespace
}  // namespace zd
