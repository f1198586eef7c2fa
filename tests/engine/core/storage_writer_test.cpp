// Writes made in the background: what reads see before the disk has it, what the disk holds after
// a flush, the flushes that come first, failures reported late but never lost, and a forked child.

#include <fstream>
#include <iterator>
#include <optional>

#include <sys/wait.h>
#include <unistd.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/storage.h"
#include "tests/support/scene_fixture.h"

namespace zd::test {
namespace {

using ::testing::HasSubstr;

// A file's content as another reader sees it: straight from the disk, past Storage's queue.
std::optional<std::string> onDisk(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), {});
}

class StorageWriterTest : public ::testing::Test {
 protected:
  LogCapture log;
  TempDataDir data;
  std::string file(const std::string& name) const { return data.path() + "/" + name; }
};

TEST_F(StorageWriterTest, EveryReadSeesTheNewestTextAndTheDiskHasItAfterAFlush) {
  // Far more writes than the disk keeps up with: reads that went to the disk would see old texts.
  const std::vector<std::string> paths = {file("a.json"), file("b.json"), data.path() + "\\信息.json"};
  for (int i = 0; i < 300; ++i) {
    const std::string& path = paths[i % paths.size()];
    const std::string text = "{\"n\":" + std::to_string(i) + "}";
    Storage::writeText(path, text);
    ASSERT_TRUE(Storage::exists(path)) << i;
    ASSERT_EQ(Storage::readText(path).value(), text) << i;
    Storage::createEmpty(path);  // a file only queued counts as existing
    ASSERT_EQ(Storage::readText(path).value(), text) << i;
  }
  Storage::flush();
  EXPECT_EQ(onDisk(paths[0]).value(), "{\"n\":297}");
  EXPECT_EQ(onDisk(paths[1]).value(), "{\"n\":298}");
  EXPECT_EQ(onDisk(paths[2]).value(), "{\"n\":299}");
  EXPECT_FALSE(Storage::anyWriteFailed());
  EXPECT_TRUE(log.lines().empty());
}

TEST_F(StorageWriterTest, FailuresAreLoggedInTheOrderAskedAndTheRestIsWritten) {
  Storage::writeText(file("blocker"), "a file, not a folder");
  Storage::writeText(file("blocker/first.json"), "1");
  Storage::writeText(file("good.json"), "2");
  Storage::writeText(file("blocker/second.json"), "3");
  Storage::flush();
  EXPECT_TRUE(Storage::anyWriteFailed());
  ASSERT_EQ(log.count("cannot write"), 2u);
  EXPECT_THAT(log.lines()[0], HasSubstr("cannot write " + file("blocker/first.json") + ": "));
  EXPECT_THAT(log.lines()[1], HasSubstr("cannot write " + file("blocker/second.json") + ": "));
  EXPECT_EQ(onDisk(file("good.json")).value(), "2");
  EXPECT_FALSE(Storage::exists(file("blocker/first.json")));
}

TEST_F(StorageWriterTest, ChangingTheDataPathWritesTheOldSessionFirstAndReportsItsFailures) {
  Storage::writeText(file("wallet.json"), "{\"存储币\":5}");
  Storage::writeText(file("wallet.json/inside"), "{}");
  TempDataDir next;  // sets the data path
  EXPECT_EQ(onDisk(file("wallet.json")).value(), "{\"存储币\":5}");
  EXPECT_EQ(log.count("cannot write " + file("wallet.json/inside")), 1u);
  EXPECT_FALSE(Storage::anyWriteFailed()) << "a new data directory starts a new session of writes";
}

TEST_F(StorageWriterTest, MovingAsideWritesTheQueuedTextFirst) {
  for (int i = 0; i < 20; ++i) Storage::writeText(file("save.json"), "{broken " + std::to_string(i));
  const std::string aside = Storage::moveAside(file("save.json"));
  ASSERT_FALSE(aside.empty());
  EXPECT_EQ(onDisk(aside).value(), "{broken 19");
  EXPECT_FALSE(Storage::exists(file("save.json")));
  EXPECT_FALSE(onDisk(file("save.json")));
}

TEST_F(StorageWriterTest, AForkedChildReadsWhatWasAskedWritesAndExitsWithItsWritesMade) {
  Storage::writeText(file("parent.json"), "from the parent");
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // The child has the parent's files on disk and a writer of its own; exit() writes its queue.
    const bool sees = onDisk(file("parent.json")) == "from the parent";
    for (int i = 0; i < 50; ++i) Storage::writeText(file("child.json"), "from the child " + std::to_string(i));
    std::exit(sees ? 0 : 1);
  }
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the child did not find the parent's write on disk";
  EXPECT_EQ(onDisk(file("child.json")).value(), "from the child 49");
  // The parent's writer goes on after the fork.
  Storage::writeText(file("parent.json"), "again");
  Storage::flush();
  EXPECT_EQ(onDisk(file("parent.json")).value(), "again");
  EXPECT_FALSE(Storage::anyWriteFailed());
}

}  // namespace
}  // namespace zd::test
