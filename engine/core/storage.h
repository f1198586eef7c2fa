#pragma once
// Storage: the persistent data directory and whole-file text access.
//
// Writes replace a file atomically: the text goes to a temporary file of a unique name beside it
// (created exclusively, never through a symbolic link), is flushed to disk, renamed over the
// file, and the folder is flushed too. A write cut short at any moment leaves the old content or
// the new, never a part. Every failed write logs one line naming the file and the reason, and
// the session remembers it so the game can tell the player.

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
  static bool createEmpty(const std::string& path);
  // The whole file, or nothing when it is missing, not a regular file, cannot be read or holds
  // more than `maxBytes`.
  static std::optional<std::string> readText(const std::string& path, std::size_t maxBytes = kMaxReadBytes);
  // Replaces the whole file; false (old content kept, one log line) when any part fails.
  static bool writeText(const std::string& path, const std::string& text);
  // Whether any write failed since the data directory was set.
  static bool anyWriteFailed();
  // Renames a file aside to "<path>.damaged-<timestamp>" and returns the new name; empty on failure.
  static std::string moveAside(const std::string& path);

  static constexpr std::size_t kMaxReadBytes = 64u << 20;
};

}  // namespace zd
