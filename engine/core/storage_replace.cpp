/*
 * Replaces a file by filling a temporary beside it and renaming that over the target.
 * replaceFile() runs the steps in order; the first to fail before or at the rename supplies the
 * message, built from errno, and a temporary already made is deleted. The maker of temporary names
 * and isTempName() share the same constants, so a name made here is recognised later.
 */
#include "engine/core/storage_replace.h"

#include <cerrno>
#include <cstdio>
#include <random>
#include <string_view>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

namespace zd {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kTempMark = ".tmp-";
constexpr std::size_t kTempLetters = 8;
constexpr std::string_view kTempAlphabet = "abcdefghijklmnopqrstuvwxyz0123456789";

std::string uniqueTempName(const std::string& path) {
  // One generator per thread, seeded afresh in each thread, so a forked child's names differ too.
  thread_local std::mt19937_64 rng{std::random_device{}() ^ static_cast<std::uint64_t>(::getpid())};
  std::string name = path + std::string(kTempMark);
  for (std::size_t i = 0; i < kTempLetters; ++i) name += kTempAlphabet[rng() % kTempAlphabet.size()];
  return name;
}

// write() may take fewer bytes than asked, so each pass goes on from `done`: if 4096 of 10000
// bytes were taken, the next call offers 5904.
bool writeAll(int fd, const std::string& text) {
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      // A zero return sets no errno, so one is supplied for failed() to report.
      if (n == 0) errno = EIO;
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// What went wrong, with the reason errno holds (told in a thread-safe way: writes run off the main
// thread).
std::string failed(std::string_view what) {
  return std::string(what) + ": " + std::generic_category().message(errno);
}

}  // namespace

bool isTempName(const std::string& name) {
  if (name.size() < kTempMark.size() + kTempLetters) return false;
  // The length check above keeps this from wrapping below zero. "a.json.tmp-" plus eight letters
  // is 19 long, so the mark is expected at 19 - 8 - 5 = 6.
  const std::size_t mark = name.size() - kTempLetters - kTempMark.size();
  if (name.compare(mark, kTempMark.size(), kTempMark) != 0) return false;
  return name.find_first_not_of(kTempAlphabet, mark + kTempMark.size()) == std::string::npos;
}

void syncFolder(const fs::path& folder) {
  const Fd fd(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (fd.get() >= 0) ::fsync(fd.get());
}

std::string replaceFile(const std::string& path, const std::string& text) {
  const fs::path parent = fs::path(path).parent_path();
  std::error_code ec;
  if (!parent.empty()) fs::create_directories(parent, ec);
  std::string temp;
  int raw = -1;
  for (int attempt = 0; attempt < 16 && raw < 0; ++attempt) {
    temp = uniqueTempName(path);
    raw = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    // Only a name already taken earns another try, up to 16 in all; another error ends the loop
    // with errno intact for the message.
    if (raw < 0 && errno != EEXIST) break;
  }
  if (raw < 0) return failed("no temporary file can be made beside it");
  Fd fd(raw);
  std::string problem;
  if (!writeAll(fd.get(), text)) problem = failed("the text was not written");
  else if (::fsync(fd.get()) != 0) problem = failed("the text was not flushed to disk");
  // Closing comes before the rename, so an error reported only at close still leaves the old file
  // in place. An earlier problem keeps its own message.
  if (!fd.close() && problem.empty()) problem = failed("closing failed");
  if (problem.empty() && std::rename(temp.c_str(), path.c_str()) != 0)
    problem = failed("the old file was not replaced");
  if (!problem.empty()) {
    ::unlink(temp.c_str());
    return problem;
  }
  syncFolder(parent);
  return "";
}

}  // namespace zd
