#include "engine/core/storage.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <random>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/log.h"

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

// Temporary files are "<file>.tmp-" and this many letters or digits.
constexpr std::string_view kTempMark = ".tmp-";
constexpr std::size_t kTempLetters = 8;
constexpr std::string_view kTempAlphabet = "abcdefghijklmnopqrstuvwxyz0123456789";

std::string uniqueTempName(const std::string& path) {
  static std::mt19937_64 rng{std::random_device{}() ^ static_cast<std::uint64_t>(::getpid())};
  std::string name = path + std::string(kTempMark);
  for (std::size_t i = 0; i < kTempLetters; ++i) name += kTempAlphabet[rng() % kTempAlphabet.size()];
  return name;
}

bool isTempName(const std::string& name) {
  if (name.size() < kTempMark.size() + kTempLetters) return false;
  const std::size_t mark = name.size() - kTempLetters - kTempMark.size();
  if (name.compare(mark, kTempMark.size(), kTempMark) != 0) return false;
  return name.find_first_not_of(kTempAlphabet, mark + kTempMark.size()) == std::string::npos;
}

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

bool writeAll(int fd, const std::string& text) {
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (n == 0) errno = EIO;
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// Flushes a folder so a rename inside it survives a power cut. File systems that cannot flush a
// folder have already made the rename durable, so a failure here is not a failed write.
void syncFolder(const fs::path& folder) {
  const Fd fd(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (fd.get() >= 0) ::fsync(fd.get());
}

// Writes `text` to a new temporary file beside `path` and renames it over `path`. Returns "" or
// what went wrong.
std::string replaceFile(const std::string& path, const std::string& text) {
  const fs::path parent = fs::path(path).parent_path();
  std::error_code ec;
  if (!parent.empty()) fs::create_directories(parent, ec);
  std::string temp;
  int raw = -1;
  for (int attempt = 0; attempt < 16 && raw < 0; ++attempt) {
    temp = uniqueTempName(path);
    raw = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (raw < 0 && errno != EEXIST) break;
  }
  if (raw < 0) return std::string("no temporary file can be made beside it: ") + std::strerror(errno);
  Fd fd(raw);
  std::string problem;
  if (!writeAll(fd.get(), text)) problem = std::string("the text was not written: ") + std::strerror(errno);
  else if (::fsync(fd.get()) != 0) problem = std::string("the text was not flushed to disk: ") + std::strerror(errno);
  if (!fd.close() && problem.empty()) problem = std::string("closing failed: ") + std::strerror(errno);
  if (problem.empty() && std::rename(temp.c_str(), path.c_str()) != 0)
    problem = std::string("the old file was not replaced: ") + std::strerror(errno);
  if (!problem.empty()) {
    ::unlink(temp.c_str());
    return problem;
  }
  syncFolder(parent);
  return "";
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
    error = "data directory \"" + dir + "\" is not a directory and cannot be created";
    return false;
  }
  if (session().lockFd >= 0 && session().lockedDir == dir && session().lockedBy == ::getpid()) return true;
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
  std::error_code ec;
  return fs::is_regular_file(path, ec);
}

bool Storage::createEmpty(const std::string& path) { return exists(path) || writeText(path, ""); }

std::optional<std::string> Storage::readText(const std::string& path, std::size_t maxBytes) {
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

bool Storage::writeText(const std::string& path, const std::string& text) {
  const std::string problem = replaceFile(path, text);
  if (problem.empty()) return true;
  session().writeFailed = true;
  Log::write("cannot write {0}: {1}", path, problem);
  return false;
}

bool Storage::anyWriteFailed() { return session().writeFailed; }

std::string Storage::moveAside(const std::string& path) {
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
