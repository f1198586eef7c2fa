// A battle scene from content: the shared item records load from data, the battle fill runs
// before the bar's preselection, and the store's references resolve.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "game/field/battle_initializer.h"
#include "tests/game/persistence/save_fixture.h"

namespace zd {
namespace {

namespace fs = std::filesystem;

void writeFile(const fs::path& file, const std::string& text) {
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << text;
}

class BattleContentTest : public test::GameSceneTest {
 protected:
  BattleContentTest() {
    dir = fs::path(data.path()).parent_path() / "content";
    writeFile(dir / "templates" / "手雷.json", R"({"name":"手雷"})");
    writeFile(dir / "templates" / "slot.json", R"({
      "components": [{"type":"Image"},{"type":"RectTransform"},{"type":"ActivateTtem"}],
      "children": [{"name":"count","components":[{"type":"Text"}]},{"name":"marker","active":false}]})");
    // The bar comes before the initialiser in the file: the execution order, not the file
    // order, puts the fill first.
    writeFile(dir / "scenes" / "A区.json", R"({"entities":[
      {"name":"bar","components":[{"type":"Goods","fields":{"uigoods":"template:slot"}}]},
      {"name":"信息存储","components":[{"type":"SaveSystem","fields":{
        "choicegoods":"/bar","allocation":{"isaudio":true,"advertisementValue":10}}}]},
      {"name":"init","components":[{"type":"InitializeGame","fields":{"saveSystem":"/信息存储",
        "playerGoods":[{"goods":"template:手雷","image":"grenade-icon","goodsValue":0}]}}]}]})");
    useContent(dir.string());
  }
  fs::path dir;
};

TEST_F(BattleContentTest, TheChosenItemsBecomeSlotsAndTheFirstIsSelected) {
  test::writeSave(SaveFile::k选择物品信息, R"({"goodsList":[{"goodsName":"手雷","goodsValue":6}]})");
  Scene& s = loadScene("A区");
  runFrames(1);
  Goods& bar = *s.find("bar")->getComponent<Goods>();
  InitializeGame& init = *s.find("init")->getComponent<InitializeGame>();
  ASSERT_EQ(init.playerGoods.size(), 1u);
  ASSERT_EQ(bar.goodsList.size(), 1u);
  EXPECT_EQ(bar.goodsList[0], init.playerGoods[0]) << "one record, shared";
  EXPECT_EQ(bar.goodsList[0]->goodsValue, 6);
  ASSERT_EQ(bar.goods.size(), 1u);
  EXPECT_EQ(bar.goods[0]->name, "手雷");
  EXPECT_EQ(bar.goods[0]->getComponent<Image>()->sprite, "grenade-icon");
  EXPECT_TRUE(bar.go) << "preselected after the fill";
}

}  // namespace
}  // namespace zd
