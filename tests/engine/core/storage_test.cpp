// Atomic whole-file storage, the lock on the data directory and the report of failed writes.

#include <filesystem>

#include <sys/wait.h>
#include <unistd.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/storage.h"
#include "tests/support/scene_fixture.h"

namespace zd::test {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

class StorageTest : public ::testing::Test {
 protected:
  LogCapture log;
  TempDataDir data;
  std::string file() const { return data.path() + "/save.json"; }
  // Every name in the data directory and beside it (where the save files lie).
  std::vector<std::string> namesAround() const {
    std::vector<std::string> names;
    for (const fs::path& folder : {fs::path(data.path()), fs::path(data.path()).parent_path()})
      for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    return names;
  }
};

TEST_F(StorageTest, CreateReadWriteAndReplace) {
  EXPECT_FALSE(Storage::exists(file()));
  Storage::createEmpty(file());
  EXPECT_TRUE(Storage::exists(file()));
  EXPECT_EQ(Storage::readText(file()).value(), "");
  Storage::writeText(file(), "{\"存储币\":1}");
  Storage::writeText(file(), "{\"存储币\":2}");
  EXPECT_EQ(Storage::readText(file()).value(), "{\"存储币\":2}");
  Storage::createEmpty(file());  // an existing file stays as it is
  EXPECT_EQ(Storage::readText(file()).value(), "{\"存储币\":2}");
  EXPECT_FALSE(Storage::readText(data.path() + "/none").has_value());
  Storage::flush();
  EXPECT_EQ(Storage::readText(file()).value(), "{\"存储币\":2}");
  EXPECT_FALSE(Storage::anyWriteFailed());
  // Nothing but the file itself is left behind.
  EXPECT_THAT(namesAround(), ::testing::UnorderedElementsAre("save.json", "data"));
}

TEST_F(StorageTest, DataPathHasNoTrailingSeparator) {
  Storage::setDataPath(data.path() + "///");
  EXPECT_EQ(Storage::dataPath(), data.path());
}

TEST_F(StorageTest, ReadRefusesFoldersAndFilesAboveTheLimit) {
  EXPECT_FALSE(Storage::readText(data.path()).has_value());
  Storage::writeText(file(), std::string(100, 'x'));
  EXPECT_FALSE(Storage::readText(file(), 99).has_value()) << "queued";
  Storage::flush();
  EXPECT_FALSE(Storage::readText(file(), 99).has_value());
  EXPECT_EQ(Storage::readText(file(), 100).value().size(), 100u);
}

TEST_F(StorageTest, WriteCutShortLeavesTheOldContentAndIsReported) {
  Storage::writeText(file(), "old content");
  {
    const FileSizeLimit fullDisk(16);
    Storage::writeText(file(), std::string(4096, 'x'));
  }
  EXPECT_EQ(Storage::readText(file()).value(), "old content");
  EXPECT_THAT(namesAround(), ::testing::UnorderedElementsAre("save.json", "data"));
  EXPECT_TRUE(Storage::anyWriteFailed());
  ASSERT_EQ(log.count("cannot write"), 1u);
  EXPECT_THAT(log.lines().back(), HasSubstr(file()));
  EXPECT_THAT(log.lines().back(), HasSubstr("File too large"));
  // A new data directory starts a new session of writes.
  Storage::setDataPath(data.path());
  EXPECT_FALSE(Storage::anyWriteFailed());
}

TEST_F(StorageTest, AWriteIntoAFolderThatIsAFileFailsWithItsReason) {
  // A data directory path that names a file: the files inside it cannot be written.
  Storage::writeText(file(), "not a folder");
  Storage::writeText(file() + "/inside.json", "{}");
  Storage::writeText(data.path() + "/after.json", "{}");
  Storage::flush();
  EXPECT_TRUE(Storage::anyWriteFailed());
  EXPECT_EQ(log.count("cannot write"), 1u);
  EXPECT_TRUE(log.contains("cannot write " + file() + "/inside.json: "));
  // What failed is not served as if it were kept; the other writes were made.
  EXPECT_FALSE(Storage::exists(file() + "/inside.json"));
  EXPECT_EQ(Storage::readText(file()).value(), "not a folder");
  EXPECT_EQ(Storage::readText(data.path() + "/after.json").value(), "{}");
}

TEST_F(StorageTest, ALinkPlantedAtTheOldTemporaryNameIsNotFollowed) {
  const std::string victim = data.path() + "/victim.txt";
  Storage::writeText(victim, "keep me");
  fs::create_symlink(victim, file() + ".tmp");
  Storage::writeText(file(), "{\"存储币\":3}");
  Storage::flush();
  EXPECT_EQ(Storage::readText(victim).value(), "keep me");
  EXPECT_EQ(Storage::readText(file()).value(), "{\"存储币\":3}");
}

TEST_F(StorageTest, MoveAsideKeepsTheDamagedFile) {
  Storage::writeText(file(), "{broken");  // still queued, very likely: moving aside writes it first
  const std::string aside = Storage::moveAside(file());
  ASSERT_FALSE(aside.empty());
  EXPECT_FALSE(Storage::exists(file()));
  EXPECT_NE(aside.find(".damaged-"), std::string::npos);
  EXPECT_EQ(Storage::readText(aside).value(), "{broken");
}

TEST_F(StorageTest, TheLockKeepsASecondGameOffTheDataDirectory) {
  std::string error;
  ASSERT_TRUE(Storage::lockDataPath(error)) << error;
  EXPECT_TRUE(Storage::lockDataPath(error)) << "the holder may ask again";
  // A second process, as a second game would be.
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    std::string childError;
    const bool locked = Storage::lockDataPath(childError);
    _exit(!locked && childError.find("another game is running on the data directory") != std::string::npos ? 0 : 1);
  }
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

TEST_F(StorageTest, LockingRemovesTemporariesThatAKilledRunLeft) {
  const std::string parentFile = data.path() + "\\信息.json";
  Storage::writeText(parentFile, "{}");
  for (const std::string& stale : {parentFile + ".tmp-a1b2c3d4", file() + ".tmp-zz99zz99"})
    Storage::writeText(stale, "half");
  // Names that only look alike stay: another directory's files and other suffixes.
  const std::string other = fs::path(data.path()).parent_path().string() + "/other\\信息.json.tmp-a1b2c3d4";
  Storage::writeText(other, "not ours");
  Storage::writeText(file() + ".tmp-short", "not a temporary");
  std::string error;
  ASSERT_TRUE(Storage::lockDataPath(error)) << error;
  EXPECT_THAT(namesAround(), ::testing::UnorderedElementsAre("data\\信息.json", "data", "other\\信息.json.tmp-a1b2c3d4",
                                                             "save.json.tmp-short"));
}

TEST_F(StorageTest, ADataDirectoryThatIsAFileCannotBeLocked) {
  Storage::writeText(file(), "a file");
  Storage::setDataPath(file());
  std::string error;
  EXPECT_FALSE(Storage::lockDataPath(error));
  EXPECT_THAT(error, HasSubstr("\"" + file() + "\" is not a directory"));
  Storage::setDataPath(data.path());
}

}  // namespace
}  // namespace zd::test
