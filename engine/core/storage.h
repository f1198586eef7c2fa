#pragma once
// Storage: the persistent data directory and whole-file text access. Writes replace a file
// atomically (a temporary file beside it, flushed, then renamed over it), so a write cut short
// leaves the old content.

#include <optional>
#include <string>

namespace zd {

class Storage {
 public:
  // The data directory, without a trailing separator. Set from the setting "dataDir" or
  // --data-dir at start-up; created when missing.
  static const std::string& dataPath();
  static void setDataPath(std::string path);

  static bool exists(const std::string& path);
  // Creates an empty file (and missing parent folders); an existing file is left as it is.
  static bool createEmpty(const std::string& path);
  // The whole file, or nothing when it cannot be read.
  static std::optional<std::string> readText(const std::string& path);
  // Replaces the whole file; false (old content kept) when any part of the write fails.
  static bool writeText(const std::string& path, const std::string& text);
  // Renames a file aside to "<path>.damaged-<timestamp>" and returns the new name; empty on failure.
  static std::string moveAside(const std::string& path);
};

}  // namespace zd
