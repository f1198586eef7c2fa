#pragma once
// The atomic replace of a whole file, the names of its temporary files, and the file descriptor
// that Storage's file access closes by scope.
//
// The text goes to a temporary file of a unique name beside the file (created exclusively, never
// through a symbolic link), is flushed to disk, renamed over the file, and the folder is flushed
// too. A replace cut short at any moment leaves the old content or the new, never a part.

#include <filesystem>
#include <string>

#include <unistd.h>

namespace zd {

// An open file descriptor that closes itself.
class Fd {
 public:
  explicit Fd(int fd) : fd_(fd) {}
  ~Fd() {
    if (fd_ >= 0) ::close(fd_);
  }
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  int get() const { return fd_; }
  // Closes now; the result of close() is part of a write's success.
  bool close() {
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0;
  }

 private:
  int fd_;
};

// Replaces `path` with `text`; returns "" or what went wrong (the old content is then kept).
std::string replaceFile(const std::string& path, const std::string& text);
// Flushes a folder so a rename inside it survives a power cut. File systems that cannot flush a
// folder have already made the rename durable, so a failure here is not reported.
void syncFolder(const std::filesystem::path& folder);
// Whether `name` is a temporary file's name: "<file>.tmp-" and eight letters or digits.
bool isTempName(const std::string& name);

}  // namespace zd
