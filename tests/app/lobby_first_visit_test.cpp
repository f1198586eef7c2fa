// A first visit of the lobby on an empty data directory, run as `zone-defence --headless --scene
// 大厅 --frames 120 --data-dir D` through the app library, and the visit after it.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/game_setup.h"
#include "app/headless_run.h"
#include "engine/core/storage.h"
#include "game/economy/wallet.h"
#include "game/persistence/local_clock.h"
#include "game/persistence/save_file.h"
#include "tests/support/scene_fixture.h"

namespace zd::test {
namespace {

class LobbyFirstVisitTest : public ::testing::Test {
 protected:
  LobbyFirstVisitTest() {
    LocalClock::set([] { return SystemTime(2026, 5, 3, 14, 7, 9); });
    货币::Currency = 0;
    货币::Currency蓝宝石 = 0;
  }
  ~LobbyFirstVisitTest() override { LocalClock::set({}); }

  // Runs the lobby headless for 120 frames; returns the summary line.
  std::string visitLobby() {
    std::string error;
    const auto cl =
        parseCommandLine({"--headless", "--scene", "大厅", "--frames", "120", "--data-dir", data.path()}, error);
    EXPECT_TRUE(cl) << error;
    auto setup = setUpGame(*cl, error);
    EXPECT_TRUE(setup) << error;
    std::ostringstream out;
    EXPECT_EQ(runHeadless(*cl, *setup, out), 0);
    return out.str();
  }
  static std::string saved(std::string_view literal) {
    return Storage::readText(SaveFile::path(literal)).value_or("(missing)");
  }

  LogCapture log;
  TempDataDir data;
};

constexpr const char* kStarterInventory =
    R"({"goodsList":[{"goodsName":"手榴弹","goodsValue":5},{"goodsName":"鞭炮","goodsValue":5},{"goodsName":"地雷","goodsValue":3}]})";

TEST_F(LobbyFirstVisitTest, AFirstVisitCreatesTheSaveFilesWithTheirFirstTexts) {
  EXPECT_THAT(visitLobby(), ::testing::HasSubstr("headless: scene 大厅, 120 frames"));
  const std::vector<std::pair<std::string_view, std::string>> files = {
      {SaveFile::k信息, R"({"存储币":0,"存储蓝宝石":0})"},
      {SaveFile::k物品信息, kStarterInventory},
      {SaveFile::k选择物品信息, R"({"goodsList":[]})"},
      {SaveFile::k时间信息, R"({"n":2026,"y":5,"r":3,"h":14,"m":7,"s":9})"},
      {SaveFile::k配置信息, R"({"isB_boos":false,"isaudio":false,"advertisementValue":10})"},
      // Created empty; the pause that ends the run writes the ready chest.
      {SaveFile::k宝箱开启信息, R"({"h":0,"m":0,"s":-999})"},
      {SaveFile::k新手成就信息, R"({"achievementValue":[{"value":0,"name":"新人奖励"},{"value":0,"name":"青铜奖励"},)"
                                R"({"value":0,"name":"白银奖励"},{"value":0,"name":"黄金奖励"}]})"},
      {SaveFile::k关卡信息, R"({"B区":false,"A区":false,"S区":false})"},
  };
  for (const auto& [literal, text] : files) EXPECT_EQ(saved(literal), text) << literal;
  // The files lie beside the data directory: its path and the literal joined with nothing between.
  EXPECT_TRUE(Storage::exists(data.path() + "\\信息.json"));
}

TEST_F(LobbyFirstVisitTest, ALaterVisitKeepsTheStartersWithoutDuplicates) {
  visitLobby();
  visitLobby();
  EXPECT_EQ(saved(SaveFile::k物品信息), kStarterInventory);
  EXPECT_EQ(saved(SaveFile::k选择物品信息), R"({"goodsList":[]})");
  EXPECT_FALSE(log.contains("unknown")) << ::testing::PrintToString(log.lines());
}

}  // namespace
}  // namespace zd::test
