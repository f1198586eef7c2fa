#pragma once
// StorageWriter: the one background thread that puts Storage's writes on disk, so the thread that
// asks for a write never waits on the disk.
//
// The newest text asked for each path is kept until it is on disk (reads are served from it), and
// the paths are written in the order first asked. Each write is the atomic replace of
// storage_replace.h. Failures are kept for the asking thread to take and report; the writer itself
// logs nothing. At process exit what is still queued is written first. A fork waits until the
// queue is empty, so the child starts with the files on disk and a writer of its own (started at
// its first write), never the parent's.

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

namespace zd {

class StorageWriter {
 public:
  struct Failure {
    std::string path;
    std::string reason;
  };

  static StorageWriter& instance();
  ~StorageWriter();
  StorageWriter(const StorageWriter&) = delete;
  StorageWriter& operator=(const StorageWriter&) = delete;

  // Queues `text` as the new content of `path`, replacing any text still queued for it.
  void write(const std::string& path, const std::string& text);
  // The newest text asked for `path` that may not be on disk yet; none when the disk has it.
  std::optional<std::string> pending(const std::string& path);
  // Returns once every write asked for so far has been made (or has failed).
  void flush();
  // The writes that failed since the last call, in the order they were made.
  std::vector<Failure> takeFailures();

 private:
  struct Entry {
    std::string text;
    std::uint64_t version = 0;
    bool queued = false;  // in `order_`; false while only being written
  };

  StorageWriter();
  void run();
  bool idle() const { return order_.empty() && !busy_; }
  static void beforeFork();
  static void afterForkInParent();
  static void afterForkInChild();

  std::mutex mutex_;
  std::condition_variable work_;  // a write was queued, or the writer is to stop
  std::condition_variable done_;  // the queue ran empty
  std::thread thread_;
  std::unordered_map<std::string, Entry> entries_;
  std::deque<std::string> order_;
  std::vector<Failure> failures_;
  [[maybe_unused]] std::uint64_t nextVersion_ = 0;  // unused where writes are made at once (a page)
  bool busy_ = false;
  bool stop_ = false;
};

}  // namespace zd
