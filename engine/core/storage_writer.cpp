#include "engine/core/storage_writer.h"

#include <cstdio>
#include <new>
#include <utility>

#include <pthread.h>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include "engine/core/storage_replace.h"

namespace zd {

StorageWriter& StorageWriter::instance() {
  static StorageWriter writer;
  return writer;
}

StorageWriter::StorageWriter() { pthread_atfork(&beforeFork, &afterForkInParent, &afterForkInChild); }

StorageWriter::~StorageWriter() {
  if (thread_.joinable()) {
    {
      const std::lock_guard lock(mutex_);
      stop_ = true;
    }
    work_.notify_one();
    thread_.join();
  }
  // The log may be gone this late; failures go straight to the error stream.
  for (const Failure& f : failures_) std::fprintf(stderr, "cannot write %s: %s\n", f.path.c_str(), f.reason.c_str());
}

#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
// A page without threads writes at once, then copies its files to the browser's storage
// (IndexedDB), one copy at a time: a write made during a copy starts another when it ends.
void StorageWriter::write(const std::string& path, const std::string& text) {
  if (std::string problem = replaceFile(path, text); !problem.empty()) failures_.push_back({path, std::move(problem)});
  EM_ASM({
    const sync = Module.zdSync || (Module.zdSync = {busy : false, again : false, copies : 0});
    const copy = () => {
      sync.busy = true;
      sync.again = false;
      FS.syncfs(false, (error) => {
        if (error) console.error("cannot save to the browser's storage: " + error);
        sync.copies++;
        sync.busy = false;
        if (sync.again) copy();
      });
    };
    if (sync.busy)
      sync.again = true;
    else
      copy();
  });
}
#else
void StorageWriter::write(const std::string& path, const std::string& text) {
  {
    const std::lock_guard lock(mutex_);
    if (!thread_.joinable()) thread_ = std::thread(&StorageWriter::run, this);
    Entry& entry = entries_[path];
    entry.text = text;
    entry.version = ++nextVersion_;
    if (!entry.queued) {
      entry.queued = true;
      order_.push_back(path);
    }
  }
  work_.notify_one();
}
#endif

std::optional<std::string> StorageWriter::pending(const std::string& path) {
  const std::lock_guard lock(mutex_);
  const auto it = entries_.find(path);
  if (it == entries_.end()) return std::nullopt;
  return it->second.text;
}

void StorageWriter::flush() {
  std::unique_lock lock(mutex_);
  done_.wait(lock, [this] { return idle(); });
}

std::vector<StorageWriter::Failure> StorageWriter::takeFailures() {
  const std::lock_guard lock(mutex_);
  return std::exchange(failures_, {});
}

void StorageWriter::run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    work_.wait(lock, [this] { return stop_ || !order_.empty(); });
    if (order_.empty()) return;
    const std::string path = std::move(order_.front());
    order_.pop_front();
    Entry& entry = entries_.at(path);
    entry.queued = false;
    const std::string text = entry.text;
    const std::uint64_t version = entry.version;
    busy_ = true;
    lock.unlock();
    std::string problem = replaceFile(path, text);
    lock.lock();
    busy_ = false;
    if (!problem.empty()) failures_.push_back({path, std::move(problem)});
    // A newer text asked for while this one was written stays, queued again.
    if (const auto it = entries_.find(path); it->second.version == version) entries_.erase(it);
    if (idle()) done_.notify_all();
  }
}

// The forking thread holds the lock across the fork, with the queue empty: the child's copy of the
// queue is then consistent and empty, and the parent's writes are never made twice.
void StorageWriter::beforeFork() {
  StorageWriter& w = instance();
  std::unique_lock lock(w.mutex_);
  w.done_.wait(lock, [&w] { return w.idle(); });
  lock.release();
}

void StorageWriter::afterForkInParent() { instance().mutex_.unlock(); }

// The child has no writer thread and may hold copies of the parent's locked or waited-on
// primitives: it starts them afresh (their old storage is simply reused) and reports none of the
// parent's failures.
void StorageWriter::afterForkInChild() {
  StorageWriter& w = instance();
  new (&w.mutex_) std::mutex;
  new (&w.work_) std::condition_variable;
  new (&w.done_) std::condition_variable;
  new (&w.thread_) std::thread;
  w.failures_.clear();
}

}  // namespace zd
