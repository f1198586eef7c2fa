// Every zone played through the executable, headless, for 370 s of battle: with the autoplay
// player it is won with kills, coins and items used and buildings standing, and the coins it
// reports are the ones in the wallet file; without drops the same battle ends worse, lost or
// barely held; zones C and B over five seeds as docs/balance.md tables them; zone A left alone
// falls before its victory; and one seed plays the same battle twice.

#include <fstream>
#include <future>
#include <map>
#include <vector>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/support/command_run.h"
#include "tests/support/scene_fixture.h"

namespace zd::test {
namespace {

using nlohmann::json;

// What a player carries into each zone at that stage of the game (scripts/balance's loadouts).
// Zone C's is the stocked bar a first battle's coins buy. The endless mode, which plays on past
// its victory, brings twice the later zones' bar.
std::string chosenFor(const std::string& zone) {
  const std::map<std::string, std::vector<std::pair<std::string, int>>> loadouts = {
      {"C区", {{"手榴弹", 15}, {"鞭炮", 10}, {"地雷", 5}, {"剧烈燃烧弹", 6}, {"导弹", 4}}},
      {"B区", {{"手榴弹", 20}, {"地雷", 10}, {"导弹", 6}, {"鞭炮", 10}, {"剧烈燃烧弹", 6}}},
      {"S区", {{"手榴弹", 25}, {"地雷", 12}, {"导弹", 10}, {"剧烈燃烧弹", 10}, {"冰冻弹", 8}}},
      {"A区", {{"手榴弹", 30}, {"导弹", 12}, {"剧烈燃烧弹", 12}, {"冰冻弹", 10}, {"毒气木桶", 10}}},
      {"无尽模式", {{"手榴弹", 60}, {"导弹", 24}, {"剧烈燃烧弹", 24}, {"冰冻弹", 20}, {"毒气木桶", 20}}},
  };
  json list = json::array();
  for (const auto& [name, count] : loadouts.at(zone)) list.push_back({{"goodsName", name}, {"goodsValue", count}});
  return json{{"goodsList", list}}.dump();
}

struct Battle {
  json report;
  std::string wallet;  // the wallet file afterwards
};

Battle play(const std::string& zone, unsigned seed, bool autoplay, int seconds = 370) {
  TempDataFolder data;  // played on several threads at once
  std::ofstream(data.path() + "\\选择物品信息.json") << chosenFor(zone);
  const std::string report = data.path() + "/../report.json";
  const std::string command = std::string(ZD_EXE) + " --headless --scene " + zone + " --seconds " +
                              std::to_string(seconds) + " --seed " + std::to_string(seed) + " --data-dir " +
                              data.path() + " --report " + report + (autoplay ? " --autoplay" : "") + " 2>&1";
  const auto [exitCode, out] = runCommand(command);
  EXPECT_TRUE(exitCode == 0) << command << "\n" << out;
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
  // The two battles play side by side.
  auto withoutDrops = std::async(std::launch::async, [&] { return play(GetParam(), 7, false).report; });
  const Battle played = play(GetParam(), 7, true);
  const json& r = played.report;
  ASSERT_TRUE(r.is_object()) << "no report";
  EXPECT_EQ(r["zone"], GetParam());
  EXPECT_EQ(r["victorySecond"], 360);
  EXPECT_EQ(r["result"], "victory");
  EXPECT_GE(r["stars"].get<int>(), 1);
  EXPECT_TRUE(r["defeatSecond"].is_null() || GetParam() == "无尽模式") << "only the endless mode plays on to a fall";
  EXPECT_GT(r["kills"].get<int>(), 0);
  EXPECT_GT(r["coinsGained"].get<int>(), 0);
  int used = 0;
  for (const auto& [kind, count] : r["itemsUsed"].items()) used += count.get<int>();
  EXPECT_GT(used, 0);
  EXPECT_GT(r["buildings"].size(), 0u);
  EXPECT_EQ(played.wallet, R"({"存储币":)" + std::to_string(r["coinsHeld"].get<int>()) + R"(,"存储蓝宝石":)" +
                               std::to_string(r["sapphiresHeld"].get<int>()) + "}");

  const json idle = withoutDrops.get();
  // Zones S and A and the endless mode are lost when nobody defends them (docs/balance.md; zones C
  // and B, lost or barely held, are checked over five seeds below).
  if (GetParam() == "S区" || GetParam() == "A区" || GetParam() == "无尽模式") {
    EXPECT_EQ(idle["result"], "defeat") << idle.dump();
    EXPECT_LT(idle["defeatSecond"].get<int>(), 360);
    EXPECT_EQ(idle["stars"], 0);
    EXPECT_TRUE(idle["victorySecond"].is_null());
  }
  EXPECT_LT(idle["kills"].get<int>(), r["kills"].get<int>());
  EXPECT_TRUE(idle["buildings"].size() < r["buildings"].size() || healthLeft(idle) < healthLeft(r))
      << idle.dump() << "\n" << r.dump();
}

INSTANTIATE_TEST_SUITE_P(Zones, ZoneBattleTest, ::testing::Values("C区", "B区", "A区", "S区", "无尽模式"),
                         [](const auto& info) { return std::to_string(info.index); });

// The table of docs/balance.md for the first two zones, seeds 1-5. Their battles are chaotic (the
// monsters wander and fight one another, so a building more or less standing is one star), so
// the checks are on the five battles together: left without a drop none is held whole and they
// average at most a little over one star, lost or barely held; played with the autoplay player
// and the stocked bar every one is won, with at least four stars more than the neglected five.
TEST(ZoneBattleBalance, ANeglectedFirstZoneIsLostOrBarelyHeldAndAPlayedOneEarnsItsStars) {
  for (const std::string zone : {"C区", "B区"}) {
    std::vector<std::future<json>> idle, played;
    for (unsigned seed = 1; seed <= 5; ++seed) {
      idle.push_back(std::async(std::launch::async, [zone, seed] { return play(zone, seed, false).report; }));
      played.push_back(std::async(std::launch::async, [zone, seed] { return play(zone, seed, true).report; }));
    }
    int neglectedStars = 0, playedStars = 0;
    for (unsigned i = 0; i < 5; ++i) {
      const json neglected = idle[i].get(), r = played[i].get();
      EXPECT_LT(neglected["stars"].get<int>(), 3) << zone << neglected.dump();
      EXPECT_EQ(r["result"], "victory") << zone << r.dump();
      neglectedStars += neglected["stars"].get<int>();
      playedStars += r["stars"].get<int>();
    }
    EXPECT_LE(neglectedStars, 6) << zone;
    EXPECT_GE(playedStars, neglectedStars + 4) << zone;
  }
}

// The zone that falls fastest when nobody defends it, run from the command line as a player would:
// zone A, without a seed, a bar or a drop, is lost before its victory second (at 258 s).
TEST(ZoneBattleDefeat, ZoneAWithoutDropsIsLostBeforeSecond360) {
  TempDataDir data;
  const std::string report = data.path() + "/../report.json";
  const std::string command = std::string(ZD_EXE) + " --headless --scene A区 --seconds 370 --data-dir " + data.path() +
                              " --report " + report + " 2>&1";
  const auto [exitCode, out] = runCommand(command);
  ASSERT_EQ(exitCode, 0) << out;
  std::ifstream in(report);
  const json r = json::parse(in, nullptr, false);
  ASSERT_TRUE(r.is_object()) << "no report";
  EXPECT_EQ(r["result"], "defeat") << r.dump();
  EXPECT_LT(r["defeatSecond"].get<int>(), 360);
  EXPECT_EQ(r["stars"], 0);
  EXPECT_EQ(r["coinsGained"], 0) << "a defeat pays no completion reward, and no kill was the player's";
  EXPECT_EQ(r["buildings"].size(), 0u) << "the last building, fading out, is listed as standing: " << r.dump();
}

TEST(ZoneBattleEndless, ItPlaysOnPastItsVictoryWithKillsAfterSecond360) {
  const json r = play("无尽模式", 3, true, 600).report;
  ASSERT_TRUE(r.is_object()) << "no report";
  EXPECT_EQ(r["result"], "victory");
  EXPECT_EQ(r["victorySecond"], 360);
  EXPECT_GT(r["clockSeconds"].get<int>(), 400) << r.dump();
  EXPECT_GT(r["kills"].get<int>(), r["killsAtVictory"].get<int>()) << "kills after second 360";
}

// A player's script presses the back key in a zone C battle, waits for the pause menu's 继续,
// presses it and plays on: the run lasts its --seconds and ends well.
TEST(ZoneBattleBackKey, EscapeOpensThePauseMenuAndTheBattlePlaysOnAfter继续) {
  TempDataDir data;
  std::ofstream(data.path() + "\\选择物品信息.json") << chosenFor("C区");
  const std::string script = data.path() + "/../back.txt";
  std::ofstream(script) << "wait 2\npress Escape\nwaitfor 继续 5\nclick 继续\nwait 5\n";
  const std::string command = std::string(ZD_EXE) + " --headless --scene C区 --seconds 20 --data-dir " + data.path() +
                              " --script " + script + " 2>&1";
  const auto [exitCode, out] = runCommand(command);
  EXPECT_EQ(exitCode, 0) << out;
  EXPECT_THAT(out, ::testing::HasSubstr("headless: scene C区, 1200 frames"));
}

TEST(ZoneBattleSeed, TwoRunsWithOneSeedAgreeApartFromTheTimings) {
  auto first = std::async(std::launch::async, [] { return play("B区", 11, true, 120).report; });
  json b = play("B区", 11, true, 120).report;
  json a = first.get();
  a.erase("timing");
  b.erase("timing");
  EXPECT_EQ(a.dump(), b.dump());
}

}  // namespace
}  // namespace zd::test
