/*
 * Hands the bytes to a file descriptor until none are left and stops at the first step that fails.
 */
#include "engine/core/whole_file.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

#include "engine/core/storage_replace.h"

namespace zd {

bool writeWholeFile(const std::string& path, std::string_view bytes, std::string& reason) {
  Fd fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
  if (fd.get() < 0) {
    reason = std::strerror(errno);
    return false;
  }
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd.get(), bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      reason = n < 0 ? std::strerror(errno) : "nothing was written";
      return false;
    }
    // write may take fewer bytes than offered: if 60 of 100 went out, the next round offers the
    // last 40.
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  if (!fd.close()) {
    reason = std::strerror(errno);
    return false;
  }
  return true;
}

}  // namespace zd
