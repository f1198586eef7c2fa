#include "engine/core/storage.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/log.h"
#include "engine/core/storage_replace.h"
#include "engine/core/storage_writer.h"

namespace zd {

namespace fs = std::filesystem;

namespace {

struct Session {
  std::string dataDir;
  bool writeFailed = false;
  int lockFd = -1;
  std::string lockedDir;
  pid_t lockedBy = 0;  // a forked child holds no lock of its own
};

Session& session() {
  static Session s;
  return s;
}

std::string defaultDataDir() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/zone-defence";
  if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/zone-defence";
  return "zone-defence-data";
}

// Logs the writes that failed since the last look and remembers that they did.
void reportFailedWrites() {
  for (const StorageWriter::Failure& f : StorageWriter::instance().takeFailures()) {
    session().writeFailed = true;
    Log::write("cannot write {0}: {1}", f.path, f.reason);
  }
}

// Temporary files of this data directory that a killed run left: beside the files inside the
// directory and beside the save files in its parent (whose names begin with the directory's).
void removeStaleTemporaries(const std::string& dataDir) {
  for (const fs::path& folder : {fs::path(dataDir), fs::path(dataDir).parent_path()}) {
    std::error_code ec;
    for (fs::directory_iterator it(folder.empty() ? "." : folder, ec), end; !ec && it != end; it.increment(ec)) {
      const std::string name = it->path().string();
      if (name.starts_with(dataDir) && isTempName(name)) fs::remove(it->path(), ec);
    }
  }
}

}  // namespace

const std::string& Storage::dataPath() {
  if (session().dataDir.empty()) setDataPath(defaultDataDir());
  return session().dataDir;
}

void Storage::setDataPath(std::string path) {
  Storage::flush();  // the last session's writes end in it, failures reported
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  std::error_code ec;
  fs::create_directories(path, ec);
  session().dataDir = std::move(path);
  session().writeFailed = false;
}

bool Storage::lockDataPath(std::string& error) {
  const std::string& dir = dataPath();
  std::error_code ec;
  if (!fs::is_directory(dir, ec)) {
    // Tried once more for the reason, which setDataPath does not keep.
    fs::create_directories(dir, ec);
    std::error_code again;
    if (!fs::is_directory(dir, again)) {
      error = "data directory \"" + dir + "\" is not a directory and cannot be created: " +
              (ec ? ec.message() : std::string("something else is there"));
      return false;
    }
  }
  if (session().lockFd >= 0 && session().lockedDir == dir && session().lockedBy == ::getpid()) return true;
  flush();  // the stale temporaries removed below are then none of this run's
  // A lock on the directory itself works also where the directory is read-only.
  const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) {
    error = "data directory \"" + dir + "\" cannot be opened: " + std::strerror(errno);
    return false;
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const int why = errno;
    ::close(fd);
    error = why == EWOULDBLOCK ? "another game is running on the data directory \"" + dir + "\"; close it first"
                               : "data directory \"" + dir + "\" cannot be locked: " + std::strerror(why);
    return false;
  }
  if (session().lockFd >= 0) ::close(session().lockFd);
  session().lockFd = fd;
  session().lockedDir = dir;
  session().lockedBy = ::getpid();
  removeStaleTemporaries(dir);
  return true;
}

bool Storage::exists(const std::string& path) {
  if (StorageWriter::instance().pending(path)) return true;
  std::error_code ec;
  return fs::is_regular_file(path, ec);
}

void Storage::createEmpty(const std::string& path) {
  if (!exists(path)) writeText(path, "");
}

std::optional<std::string> Storage::readText(const std::string& path, std::size_t maxBytes) {
  if (std::optional<std::string> queued = StorageWriter::instance().pending(path)) {
    if (queued->size() > maxBytes) return std::nullopt;
    return queued;
  }
  const Fd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  struct stat info {};
  if (fd.get() < 0 || ::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
  if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) return std::nullopt;
  std::string text;
  char buffer[8192];
  for (;;) {
    const ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return std::nullopt;
    if (n == 0) return text;
    if (text.size() + static_cast<std::size_t>(n) > maxBytes) return std::nullopt;
    text.append(buffer, static_cast<std::size_t>(n));
  }
}

void Storage::writeText(const std::string& path, const std::string& text) {
  reportFailedWrites();
  StorageWriter::instance().write(path, text);
}

void Storage::flush() {
  StorageWriter::instance().flush();
  reportFailedWrites();
}

bool Storage::anyWriteFailed() {
  reportFailedWrites();
  return session().writeFailed;
}

std::string Storage::moveAside(const std::string& path) {
  flush();  // the file on disk is then the one that was read
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  std::string target = path + ".damaged-" + stamp;
  for (int n = 1; exists(target); ++n) target = path + ".damaged-" + stamp + "-" + std::to_string(n);
  std::error_code ec;
  fs::rename(path, target, ec);
  if (ec) return std::string();
  syncFolder(fs::path(path).parent_path());
  return target;
}

}  // namespace zd
