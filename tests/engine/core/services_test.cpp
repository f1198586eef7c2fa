// Log formatting, random ranges and atomic storage.

#include <filesystem>
#include <fstream>
#include <set>

#include <csignal>
#include <sys/resource.h>

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/storage.h"
#include "tests/support/scene_fixture.h"

namespace zd::test {
namespace {

TEST(LogFormat, FillsPlaceholdersAndNeverReadsArgumentsAsFormats) {
  struct Case {
    std::string format;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {"code {0}", "code 42"},
      {"{1}-{0}", "b-a"},
      {"{0} {0}", "a a"},
      {"{{0}} is literal", "{0} is literal"},
      {"missing {5}", "missing {5}"},
      {"unclosed {0", "unclosed {0"},
  };
  for (const auto& c : cases) {
    const std::string out = c.format == "code {0}" ? Log::format(c.format, 42) : Log::format(c.format, "a", "b");
    EXPECT_EQ(out, c.expected) << c.format;
  }
  EXPECT_EQ(Log::format("message: {0}", "{0} {1} {{x}}"), "message: {0} {1} {{x}}");
}

TEST(LogFormat, WriteGoesToTheSink) {
  LogCapture capture;
  Log::write("login failed {0}", "{braces}");
  ASSERT_EQ(capture.lines().size(), 1u);
  EXPECT_EQ(capture.lines()[0], "login failed {braces}");
}

TEST(RandomRange, IntegerRangeHitsBothEndsOfItsIncludedPartAndNeverTheExcludedBound) {
  Random::seed(7);
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) seen.insert(Random::range(-2, 3));
  EXPECT_EQ(seen, (std::set<int>{-2, -1, 0, 1, 2}));
  EXPECT_EQ(Random::range(5, 5), 5);
  EXPECT_EQ(Random::range(5, 2), 5);
}

TEST(RandomRange, FloatRangeStaysWithinBothEnds) {
  Random::seed(11);
  float lo = 10, hi = -10;
  for (int i = 0; i < 20000; ++i) {
    const float v = Random::range(1.0f, 2.0f);
    lo = std::min(lo, v);
    hi = std::max(hi, v);
  }
  EXPECT_GE(lo, 1.0f);
  EXPECT_LE(hi, 2.0f);
  EXPECT_LT(lo, 1.01f);
  EXPECT_GT(hi, 1.99f);
  EXPECT_EQ(Random::range(3.0f, 3.0f), 3.0f);
}

TEST(RandomRange, SameSeedRepeatsTheSequence) {
  Random::seed(99);
  const int a = Random::range(0, 1000000);
  const float b = Random::range(0.0f, 1.0f);
  Random::seed(99);
  EXPECT_EQ(Random::range(0, 1000000), a);
  EXPECT_EQ(Random::range(0.0f, 1.0f), b);
}

class StorageTest : public ::testing::Test {
 protected:
  TempDataDir data;
  std::string file() const { return data.path() + "/save.json"; }
};

TEST_F(StorageTest, CreateReadWriteAndReplace) {
  EXPECT_FALSE(Storage::exists(file()));
  EXPECT_TRUE(Storage::createEmpty(file()));
  EXPECT_TRUE(Storage::exists(file()));
  EXPECT_EQ(Storage::readText(file()).value(), "");
  EXPECT_TRUE(Storage::writeText(file(), "{\"存储币\":1}"));
  EXPECT_TRUE(Storage::writeText(file(), "{\"存储币\":2}"));
  EXPECT_EQ(Storage::readText(file()).value(), "{\"存储币\":2}");
  EXPECT_TRUE(Storage::createEmpty(file()));  // an existing file stays as it is
  EXPECT_EQ(Storage::readText(file()).value(), "{\"存储币\":2}");
  EXPECT_FALSE(Storage::readText(data.path() + "/none").has_value());
}

TEST_F(StorageTest, DataPathHasNoTrailingSeparator) {
  Storage::setDataPath(data.path() + "///");
  EXPECT_EQ(Storage::dataPath(), data.path());
}

TEST_F(StorageTest, WriteCutShortLeavesTheOldContent) {
  ASSERT_TRUE(Storage::writeText(file(), "old content"));
  // Make the file system refuse a file larger than 16 bytes, as a full disk would.
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit old{};
  getrlimit(RLIMIT_FSIZE, &old);
  rlimit tight = old;
  tight.rlim_cur = 16;
  setrlimit(RLIMIT_FSIZE, &tight);
  const bool written = Storage::writeText(file(), std::string(4096, 'x'));
  setrlimit(RLIMIT_FSIZE, &old);
  EXPECT_FALSE(written);
  EXPECT_EQ(Storage::readText(file()).value(), "old content");
  EXPECT_FALSE(Storage::exists(file() + ".tmp"));
}

TEST_F(StorageTest, MoveAsideKeepsTheDamagedFile) {
  ASSERT_TRUE(Storage::writeText(file(), "{broken"));
  const std::string aside = Storage::moveAside(file());
  ASSERT_FALSE(aside.empty());
  EXPECT_FALSE(Storage::exists(file()));
  EXPECT_NE(aside.find(".damaged-"), std::string::npos);
  EXPECT_EQ(Storage::readText(aside).value(), "{broken");
}

}  // namespace
}  // namespace zd::test
