/*
 * Collects posted functions in one mutex-guarded list, which drain() takes whole and runs in order
 * on the calling thread.
 */
#include "engine/core/task_queue.h"

#include <mutex>
#include <utility>
#include <vector>

namespace zd {

namespace {
struct Queue {
  std::mutex mutex;
  std::vector<TaskQueue::Work> items;
};
Queue& queue() {
  static Queue q;
  return q;
}
}  // namespace

void TaskQueue::post(Work work) {
  std::lock_guard lock(queue().mutex);
  queue().items.push_back(std::move(work));
}

int TaskQueue::drain() {
  std::vector<Work> batch;
  {
    std::lock_guard lock(queue().mutex);
    // The swap empties the queue under the lock; running the batch after its release lets a task
    // call post() without deadlock.
    batch.swap(queue().items);
  }
  for (auto& work : batch) work();
  return static_cast<int>(batch.size());
}

bool TaskQueue::empty() {
  std::lock_guard lock(queue().mutex);
  return queue().items.empty();
}

void TaskQueue::clear() {
  std::lock_guard lock(queue().mutex);
  queue().items.clear();
}

}  // namespace zd
