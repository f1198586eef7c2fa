#pragma once
// TaskQueue: work handed to the main thread. Anything (a platform callback, a finished
// asynchronous step) posts a function; the Runtime drains the queue once per frame, before the
// frame's first-frame calls, so posted work always runs on the main thread between hooks.
//
// post() may be called from any thread. Work posted while draining runs at the next drain, so a
// task that posts again never starves the frame.

#include <functional>

namespace zd {

class TaskQueue {
 public:
  using Work = std::function<void()>;

  static void post(Work work);
  // Runs everything posted before this call, in posting order; returns how many ran.
  static int drain();
  static bool empty();
  // Drops pending work without running it (a test starts from a clean queue).
  static void clear();
};

}  // namespace zd
