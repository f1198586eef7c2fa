#pragma once
// Storage: the persistent data directory and whole-file text access. Used from one thread (the
// game's main thread).
//
// Writes replace a file atomically: the text goes to a temporary file of a unique name beside it
// (created exclusively, never through a symbolic link), is flushed to disk, renamed over the
// file, and the folder is flushed too. A write cut short at any moment leaves the old content or
// the new, never a part.
//
// Writes are made by a background writer (storage_writer.h), so asking for one never waits on the
// disk. Reads through Storage see the newest text asked for, on disk or not. Everything asked for
// is on disk (or has failed) after flush(), which setDataPath, lockDataPath and moveAside call
// first and which runs by itself at process exit; a process killed before then loses only the
// writes still queued, never a file's old content. Another reader of the files (another process,
// a plain stream) sees them after a flush.
//
// A write's result: writeText returns nothing, as the write is made later. A failed write logs one
// line naming the file and the reason, on the asking thread at its next writeText, flush or
// anyWriteFailed, and from then on anyWriteFailed() is true, so the game can tell the player.
// A caller that needs to know flushes, then asks anyWriteFailed().

#include <cstddef>
#include <optional>
#include <string>

namespace zd {

class Storage {
 public:
  // The data directory, without a trailing separator. Set from the setting "dataDir" or
  // --data-dir at start-up; created when missing. Setting it starts a new session of writes.
  static const std::string& dataPath();
  static void setDataPath(std::string path);
  // Takes an exclusive lock on the data directory for the rest of the process, so a second game
  // cannot read or write the same files, and removes temporary files that an earlier run left
  // when it was killed mid-write. False with `error` set when the directory cannot be used or
  // another game holds it.
  static bool lockDataPath(std::string& error);

  static bool exists(const std::string& path);
  // Creates a missing file holding no text, by the same atomic write; an existing file is left
  // as it is.
  static void createEmpty(const std::string& path);
  // The whole file, or nothing when it is missing, not a regular file, cannot be read or holds
  // more than `maxBytes`.
  static std::optional<std::string> readText(const std::string& path, std::size_t maxBytes = kMaxReadBytes);
  // Replaces the whole file, in the background; when any part fails the old content is kept.
  static void writeText(const std::string& path, const std::string& text);
  // Returns once every write asked for is on disk or has failed, and logs the failures.
  static void flush();
  // Whether any write failed since the data directory was set (of those made so far).
  static bool anyWriteFailed();
  // Renames a file aside to "<path>.damaged-<timestamp>" and returns the new name; empty on failure.
  static std::string moveAside(const std::string& path);

  static constexpr std::size_t kMaxReadBytes = 64u << 20;
};

}  // namespace zd
