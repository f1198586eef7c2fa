// The settings file: every way it can fail names the file, and values that do not fit fall back.

#include <filesystem>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/settings.h"
#include "engine/core/storage.h"
#include "tests/support/scene_fixture.h"

namespace zd::test {
namespace {

using ::testing::HasSubstr;

// Writes small settings files into a temporary directory and loads them. A file that cannot be
// used makes load() return false and fill in the error text, while a single number that does not
// fit leaves the load successful and gives the caller's default when read. Loaded values are held
// by Settings itself, so getInt() answers from the latest successful load.
TEST(SettingsLoad, AFileThatCannotServeIsAnErrorNamingIt) {
  TempDataDir data;
  const std::string dir = data.path();
  Storage::writeText(dir + "/list.json", "[1,2]");
  Storage::writeText(dir + "/broken.json", "{\"firstScene\":");
  // A directory with a file's name exists on disk, so testing for existence alone would not catch
  // it.
  std::filesystem::create_directory(dir + "/folder.json");
  struct Case {
    std::string file;
    std::string what;
  };
  for (const Case& c : std::vector<Case>{{dir + "/missing.json", "is missing"},
                                         {dir + "/folder.json", "is missing (or is not a file)"},
                                         {dir + "/list.json", "not a JSON object"},
                                         {dir + "/broken.json", "not a JSON object"}}) {
    std::string error;
    EXPECT_FALSE(Settings::load(c.file, error)) << c.file;
    EXPECT_THAT(error, HasSubstr("settings file " + c.file)) << c.file;
    EXPECT_THAT(error, HasSubstr(c.what)) << c.file;
  }
}

TEST(SettingsLoad, AnIntegerThatDoesNotFitGivesTheDefault) {
  TempDataDir data;
  const std::string file = data.path() + "/settings.json";
  // The first value is 2^64 - 1 and the second lies below the smallest 32-bit int. Both are valid
  // JSON, so the misfit shows only when they are read as int.
  Storage::writeText(file, R"({"big":18446744073709551615,"low":-9999999999,"fine":-7})");
  std::string error;
  ASSERT_TRUE(Settings::load(file, error)) << error;
  EXPECT_EQ(Settings::getInt("big", 4), 4);
  EXPECT_EQ(Settings::getInt("low", 4), 4);
  EXPECT_EQ(Settings::getInt("fine", 4), -7);
}

}  // namespace
}  // namespace zd::test
