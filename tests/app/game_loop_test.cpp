// A new player's first round played through the executable by tests/data/game_loop.txt on a
// fresh data directory: sign in, choose the starters, win zone C with the autoplay player, back
// to the lobby, buy a grenade with the coins won, unlock the oil drum in the shop with the
// sapphires won, buy one and choose it. The save files then hold what the player has, byte for
// byte.

#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/storage.h"
#include "tests/support/command_run.h"
#include "tests/support/scene_fixture.h"

namespace zd::test {
namespace {

std::string readFile(const std::string& path) { return Storage::readText(path).value_or(""); }

TEST(GameLoop, AFirstRoundKeepsTheCoinsTheItemsUsedAndWhatWasUnlockedAndBought) {
  TempDataDir data;
  const std::string report = data.path() + "/../report.json";
  const std::string command = std::string(ZD_EXE) + " --headless --seed 4 --autoplay --data-dir " + data.path() +
                              " --report " + report + " --script " + ZD_TEST_DATA_DIR "/game_loop.txt 2>&1";
  const auto [exitCode, out] = runCommand(command);
  ASSERT_TRUE(exitCode == 0) << out;
  EXPECT_THAT(out, ::testing::HasSubstr("headless: scene 大厅"));

  const auto r = nlohmann::json::parse(readFile(report));
  EXPECT_EQ(r["zone"], "C区");
  EXPECT_EQ(r["victorySecond"], 360);
  const int coins = r["coinsHeld"], sapphires = r["sapphiresHeld"];
  const int grenadesUsed = r["itemsUsed"]["手榴弹"], minesUsed = r["itemsUsed"]["地雷"];
  const int crackersUsed = r["itemsUsed"]["鞭炮"];
  // The lobby's prices: a grenade 20 coins, an oil drum 60 coins, its unlock 10 sapphires.
  constexpr int kGrenade = 20, kOilDrum = 60, kOilDrumUnlock = 10;
  ASSERT_GE(coins, kGrenade + kOilDrum) << "the battle paid too little for a grenade and an oil drum";
  ASSERT_GE(sapphires, kOilDrumUnlock) << "the battle paid too few sapphires to unlock the oil drum";
  EXPECT_GT(grenadesUsed + minesUsed + crackersUsed, 0);

  const auto saved = [&](const char* file) { return readFile(data.path() + "\\" + file); };
  EXPECT_EQ(saved("信息.json"), R"({"存储币":)" + std::to_string(coins - kGrenade - kOilDrum) + R"(,"存储蓝宝石":)" +
                                   std::to_string(sapphires - kOilDrumUnlock) + "}");
  const std::string grenades = std::to_string(5 - grenadesUsed + 1), mines = std::to_string(3 - minesUsed),
                    crackers = std::to_string(5 - crackersUsed);
  EXPECT_EQ(saved("物品信息.json"), R"({"goodsList":[{"goodsName":"手榴弹","goodsValue":)" + grenades +
                                       R"(},{"goodsName":"鞭炮","goodsValue":)" + crackers +
                                       R"(},{"goodsName":"地雷","goodsValue":)" + mines +
                                       R"(},{"goodsName":"油桶","goodsValue":1}]})");
  EXPECT_EQ(saved("选择物品信息.json"), R"({"goodsList":[{"goodsName":"手榴弹","goodsValue":)" + grenades +
                                           R"(},{"goodsName":"地雷","goodsValue":)" + mines +
                                           R"(},{"goodsName":"鞭炮","goodsValue":)" + crackers +
                                           R"(},{"goodsName":"油桶","goodsValue":1}]})");
}

}  // namespace
}  // namespace zd::test
