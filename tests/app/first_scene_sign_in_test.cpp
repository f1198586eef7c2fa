// The game's first scene signs in and hands over to the lobby, as a headless run shows it.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/core/storage.h"
#include "tests/support/command_run.h"
#include "tests/support/scene_fixture.h"

namespace zd::test {
namespace {

using ::testing::HasSubstr;

// `environment` goes before the command ("NAME=value ...").
std::string runGame(const std::string& args, const std::string& environment = "") {
  return runCommand(environment + " " + ZD_EXE + " " + args + " 2>&1").output;
}

TEST(FirstSceneSignInTest, AHeadlessRunWithoutASceneSignsInAndEntersTheLobby) {
  TempDataDir data;
  const std::string out = runGame("--headless --seconds 2 --data-dir " + data.path());
  EXPECT_THAT(out, HasSubstr("500\ncode: 500 error Message: \n"));
  EXPECT_THAT(out, HasSubstr("headless: scene 大厅,"));
  EXPECT_TRUE(Storage::exists(data.path() + "/platform_account.json"));
  // The lobby's reward panel is wired to the store: the chest was saved at the quit, ready, and
  // the achievements list was created.
  EXPECT_EQ(Storage::readText(data.path() + "\\宝箱开启信息.json"), R"({"h":0,"m":0,"s":-999})");
  EXPECT_THAT(Storage::readText(data.path() + "\\新手成就信息.json").value_or(""), HasSubstr("黄金奖励"));
  // The same local profile on the next run.
  const auto id = Storage::readText(data.path() + "/platform_account.json");
  runGame("--headless --frames 5 --data-dir " + data.path());
  EXPECT_EQ(Storage::readText(data.path() + "/platform_account.json"), id);
}

TEST(FirstSceneSignInTest, AnotherPlayTimeCodeKeepsTheGameInTheFirstScene) {
  TempDataDir data;
  const std::string settings = data.path() + "/settings.json";
  Storage::writeText(settings, R"({"firstScene":"登录","platformClientId":"zd4f8a21c9e07b3d55",)"
                                           R"("platformPlayTimeCode":1050,"platformPlayTimeMessage":"今日已满"})");
  const std::string out = runGame("--headless --seconds 2 --data-dir " + data.path(), "ZD_SETTINGS=" + settings);
  EXPECT_THAT(out, HasSubstr("时长限制\ncode: 1050 error Message: 今日已满\n"));
  EXPECT_THAT(out, HasSubstr("headless: scene 登录,"));
}

}  // namespace
}  // namespace zd::test
