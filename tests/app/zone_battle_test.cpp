// Every zone played through the executable, headless, for 370 s of battle: with the autoplay
// player it is won with kills, coins and items used and buildings standing, and the coins it
// reports are the ones in the wallet file; without drops the same battle ends worse; and one
// seed plays the same battle twice.

#include <array>
#include <cstdio>
#include <fstream>
#include <string>

#include <sys/wait.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/support/scene_fixture.h"

namespace zd::test {
namespace {

using nlohmann::json;

// What a player carries into a battle: a stocked bar of five kinds.
constexpr const char* kChosen =
    R"({"goodsList":[{"goodsName":"手榴弹","goodsValue":20},{"goodsName":"地雷","goodsValue":10},)"
    R"({"goodsName":"导弹","goodsValue":6},{"goodsName":"鞭炮","goodsValue":10},{"goodsName":"冰冻弹","goodsValue":6}]})";

struct Battle {
  json report;
  std::string wallet;  // the wallet file afterwards
};

Battle play(const std::string& zone, unsigned seed, bool autoplay, int seconds = 370) {
  TempDataDir data;
  std::ofstream(data.path() + "\\选择物品信息.json") << kChosen;
  const std::string report = data.path() + "/../report.json";
  const std::string command = std::string(ZD_EXE) + " --headless --scene " + zone + " --seconds " +
                              std::to_string(seconds) + " --seed " + std::to_string(seed) + " --data-dir " +
                              data.path() + " --report " + report + (autoplay ? " --autoplay" : "") + " 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  std::string out;
  std::array<char, 4096> buffer{};
  while (pipe && fgets(buffer.data(), buffer.size(), pipe)) out += buffer.data();
  const int status = pipe ? pclose(pipe) : -1;
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << command << "\n" << out;
  Battle b;
  std::ifstream in(report);
  b.report = json::parse(in, nullptr, false);
  std::ifstream wallet(data.path() + "\\信息.json");
  std::getline(wallet, b.wallet);
  return b;
}

double healthLeft(const json& report) {
  double sum = 0;
  for (const auto& b : report["buildings"]) sum += b["health"].get<double>();
  return sum;
}

class ZoneBattleTest : public ::testing::TestWithParam<std::string> {};

TEST_P(ZoneBattleTest, AutoplayWinsItAndWithoutDropsItEndsWorse) {
  const Battle played = play(GetParam(), 7, true);
  const json& r = played.report;
  ASSERT_TRUE(r.is_object()) << "no report";
  EXPECT_EQ(r["zone"], GetParam());
  EXPECT_EQ(r["victorySecond"], 360);
  EXPECT_GT(r["kills"].get<int>(), 0);
  EXPECT_GT(r["coinsGained"].get<int>(), 0);
  int used = 0;
  for (const auto& [kind, count] : r["itemsUsed"].items()) used += count.get<int>();
  EXPECT_GT(used, 0);
  EXPECT_GT(r["buildings"].size(), 0u);
  EXPECT_EQ(played.wallet, R"({"存储币":)" + std::to_string(r["coinsHeld"].get<int>()) + R"(,"存储蓝宝石":)" +
                               std::to_string(r["sapphiresHeld"].get<int>()) + "}");

  const json idle = play(GetParam(), 7, false).report;
  EXPECT_LT(idle["kills"].get<int>(), r["kills"].get<int>());
  EXPECT_TRUE(idle["buildings"].size() < r["buildings"].size() || healthLeft(idle) < healthLeft(r))
      << idle.dump() << "\n" << r.dump();
}

INSTANTIATE_TEST_SUITE_P(Zones, ZoneBattleTest, ::testing::Values("C区", "B区", "A区", "S区", "无尽模式"),
                         [](const auto& info) { return std::to_string(info.index); });

TEST(ZoneBattleSeed, TwoRunsWithOneSeedAgreeApartFromTheTimings) {
  json a = play("C区", 11, true, 90).report;
  json b = play("C区", 11, true, 90).report;
  a.erase("timing");
  b.erase("timing");
  EXPECT_EQ(a.dump(), b.dump());
}

}  // namespace
}  // namespace zd::test
