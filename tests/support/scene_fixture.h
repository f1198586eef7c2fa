#pragma once
// Test helpers: capture the debug log, give each test a fresh data directory, and run a scene
// at a fixed frame delta.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/content_loader.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"

namespace zd::test {

// Records every log line while alive.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  const std::vector<std::string>& lines() const { return lines_; }
  bool contains(std::string_view text) const;
  std::size_t count(std::string_view text) const;
  void clear() { lines_.clear(); }

 private:
  std::vector<std::string> lines_;
  Log::Sink previous_;
};

// While alive, no file may grow past `bytes` (as on a full disk): writes beyond it fail with
// EFBIG instead of stopping the process. The limit holds for the writes asked for while it is
// alive: those asked for before are made first, and those asked for during it before it ends.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(unsigned long bytes);
  ~FileSizeLimit();
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  unsigned long previous_;
};

// A fresh, empty data directory for a game the test starts as a child process, removed after.
// It leaves Storage alone, so tests may make them on several threads at once.
class TempDataFolder {
 public:
  TempDataFolder();
  ~TempDataFolder();
  TempDataFolder(const TempDataFolder&) = delete;
  TempDataFolder& operator=(const TempDataFolder&) = delete;
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

// A fresh data directory for one test, set as Storage's data path (a process-wide setting, so
// made on the test's own thread only).
class TempDataDir : public TempDataFolder {
 public:
  TempDataDir();
  ~TempDataDir();
};

// A runtime with one scene, stepped at 60 frames a second.
class SceneTest : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60.0f;

  SceneTest();
  // A fresh running scene (built in code) that replaces the current one; it reads its records
  // (the zones) through `content`.
  Scene& newScene(const std::string& name = "test");
  // Loads scenes and templates from `dir` from now on (the repository's content by default).
  void useContent(const std::string& dir);
  // Loads a content scene by name through `content`.
  Scene& loadScene(const std::string& name);
  Scene& scene() { return *runtime.scenes().activeScene(); }
  void runFrames(int n, float dt = kFrame);
  // Presses and releases the pointer on the centre of an element's rectangle, as a finger does;
  // by path in the running scene, a failure of the test when nothing is there.
  void click(Entity& element);
  void click(const std::string& path);
  void runSeconds(double seconds, float dt = kFrame);

  LogCapture log;
  TempDataDir data;
  std::unique_ptr<ContentLoader> content;
  Runtime runtime;
};

}  // namespace zd::test
