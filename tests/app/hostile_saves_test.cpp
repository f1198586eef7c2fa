// The shipped lobby started on save files that no game wrote: huge lists and numbers that do not
// fit. Each such file is moved aside with its bytes kept, and the lobby starts as for a new player.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/game_types.h"
#include "tests/game/persistence/save_fixture.h"

namespace zd::test {
namespace {

std::string hugeList(std::size_t n) {
  std::string text = R"({"goodsList":[)";
  for (std::size_t i = 0; i < n; ++i)
    text += (i ? "," : "") + std::string(R"({"goodsName":"未知)") + std::to_string(i) + R"(","goodsValue":1})";
  return text + "]}";
}

class HostileSavesTest : public GameSceneTest {
 protected:
  HostileSavesTest() { registerGameTypes(); }
};

TEST_F(HostileSavesTest, AHostileFileIsMovedAsideAndTheLobbyStarts) {
  struct Case {
    std::string_view file;
    std::string text;
  };
  // Once: a crash (one recursion per entry), minutes of re-sorting the bar, coins read as -1.
  const std::vector<Case> cases = {
      {SaveFile::k物品信息, hugeList(100000)},
      {SaveFile::k选择物品信息, hugeList(100000)},
      {SaveFile::k信息, R"({"存储币":18446744073709551615,"存储蓝宝石":0})"},
  };
  for (const Case& c : cases) {
    TempDataDir dir;
    log.clear();
    writeSave(c.file, c.text);
    loadScene("大厅");
    runFrames(3);
    const auto aside = movedAside(c.file);
    ASSERT_EQ(aside.size(), 1u) << c.file;
    EXPECT_EQ(Storage::readText(aside[0]), c.text) << c.file;
    EXPECT_EQ(log.count("moved aside"), 1u) << c.file;
    EXPECT_EQ(货币::Currency, 0) << c.file;
    EXPECT_EQ(saveText(SaveFile::k物品信息).value_or("").find("未知"), std::string::npos) << c.file;
  }
}

}  // namespace
}  // namespace zd::test
