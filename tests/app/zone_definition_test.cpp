// The zone records (content/zones.json) as the shipped lobby and battles read them, and content
// that needs a zone the records lack refused at load.

#include <filesystem>
#include <fstream>

#include "game/monsters/zone_feature.h"
#include "game/save_store/save_system.h"
#include "game/zones/zone_definition.h"
#include "tests/app/lobby_scene_fixture.h"

namespace zd::test {
namespace {

using ::testing::HasSubstr;

// Checks the zone records from both ends. The lobby tests load the shipped scenes, click through
// them as a player would, and compare the entries that open, the scene that follows and the
// battle's flags with what the rules and records say. The content tests write a small folder of
// their own and expect loading its scene to throw a ContentError that names the place and the
// cause.
const ZoneTable& shippedZones(ContentLoader& content) { return ZoneTable::of(content); }

TEST_F(LobbySceneTest, StartOpensTheEntriesThatEachZonesUnlockRuleAllows) {
  struct Case {
    int coins;
    bool bossBeaten;
    std::vector<std::string> open;
  };
  // The cases must stay in rising order, because an opened zone is remembered across lobby loads.
  // With 10000 coins placed before 9999, B区 would still be open in the 9999 case. S区 is expected
  // in no case, as coins and this flag do not open it.
  for (const Case& c : {Case{-1, true, {}}, Case{9999, true, {"C区"}}, Case{10000, false, {"C区", "B区"}},
                        Case{100000, false, {"C区", "B区"}}, Case{100000, true, {"C区", "B区", "A区"}}}) {
    loadScene("大厅");
    runFrames(1);
    // The coins and the flag have to be in place before the click on 开始游戏, since that click runs
    // the unlocking rule.
    货币::Currency = c.coins;
    at("/信息存储").getComponent<SaveSystem>()->allocation.isB_boos = c.bossBeaten;
    click("/Canvas/开始游戏");
    std::vector<std::string> open;
    for (const char* zone : {"C区", "B区", "A区", "S区"})
      if (at(std::string("/Canvas/关卡/") + zone).activeSelf()) open.push_back(zone);
    EXPECT_EQ(open, c.open) << c.coins << " coins, boss beaten " << c.bossBeaten;
  }
}

TEST_F(LobbySceneTest, EachZonesEntryLeadsToTheSceneItsRecordNames) {
  // Looping over the records themselves means a newly added zone is tested too, and needs a lobby
  // entry of the same name under 关卡.
  for (const ZoneDefinition& zone : shippedZones(*content).zones) {
    loadScene("大厅");
    runFrames(1);
    if (bar().goods.empty()) {  // a battle is entered with an item on the bar
      click(tile("手榴弹"));
      click("/Canvas/购买/选择");
      click("/Canvas/购买/关闭");
    }
    click("/Canvas/开始游戏");
    Entity& entry = at("/Canvas/关卡/" + zone.name);
    entry.setActive(true);  // as its unlock would
    click(entry);
    runFrames(1);
    EXPECT_EQ(scene().name(), zone.name);
  }
  EXPECT_FALSE(log.contains("unknown scene"));
}

// Each shipped battle's zone feature takes its flag from the zone's record; the zones whose
// monsters keep their template's targets set none.
TEST_F(LobbySceneTest, EachBattlesZoneFeatureFollowsItsRecord) {
  struct Flags {
    bool a, b, c;
    bool operator==(const Flags&) const = default;
  };
  const std::vector<std::pair<std::string, Flags>> expected = {
      {"C区", {false, false, true}}, {"B区", {false, true, false}}, {"A区", {true, false, false}},
      {"S区", {false, false, false}}, {"无尽模式", {false, false, false}}, {"训练场", {false, false, false}}};
  for (const auto& [name, flags] : expected) {
    loadScene(name);
    const Feature区域* feature = at(name == "训练场" ? "/怪物难度" : "/怪物生成").getComponent<Feature区域>();
    // A missing feature ends the test here, before the null pointer would be read below.
    ASSERT_TRUE(feature) << name;
    // The extra parentheses keep the macro from splitting its argument at the commas inside the
    // braces.
    EXPECT_TRUE((Flags{feature->A区, feature->B区, feature->C区} == flags)) << name;
  }
}

class ZoneContentTest : public SceneTest {
 protected:
  ZoneContentTest() { registerGameTypes(); }
  // A content folder with the zone records `zones` (none when empty) and one scene "X区".
  void writeContent(const std::string& zones, const std::string& scene) {
    const std::filesystem::path dir = std::filesystem::path(data.path()) / "content";
    // Clearing the folder keeps one case's zones.json from reaching the next; the case without
    // records relies on this.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "scenes");
    if (!zones.empty()) std::ofstream(dir / "zones.json") << zones;
    std::ofstream(dir / "scenes" / "X区.json") << scene;
    useContent(dir.string());
  }
};

TEST_F(ZoneContentTest, ContentThatNeedsAZoneTheRecordsLackFailsToLoadNamingIt) {
  const std::string allZones = R"({"zones": [{"name": "C区", "switchMethod": "OnC区"}, {"name": "B区", "switchMethod": "OnB区"},
    {"name": "A区", "switchMethod": "OnA区"}, {"name": "S区", "switchMethod": "OnS区"},
    {"name": "无尽模式", "switchMethod": "OnClickasd"}]})";
  const std::string director = R"({"entities": [{"name": "怪物生成", "components": [{"type": "Feature区域"}]}]})";
  const std::string lobby = R"({"entities": [{"name": "关卡", "components": [{"type": "Initial关卡"}]}]})";
  const std::string buttons = R"({"entities": [{"name": "按钮", "components": [{"type": "switchScene"}]}]})";
  struct Case {
    std::string zones;
    std::string scene;
    std::vector<std::string> mentions;
  };
  // Each case breaks one thing. The first three lack the zone that the scene's component asks for:
  // the scene's own, S区 for the lobby, and the one entered by OnS区. The next two do have X区, so
  // only the misspelt key or the text given for coins can refuse them. The last has no zones.json.
  const std::vector<Case> cases = {
      {allZones, director, {"X区.json", "/怪物生成", "Feature区域", "scene \"X区\" is no zone of zones.json"}},
      {R"({"zones": [{"name": "C区"}, {"name": "B区"}, {"name": "A区"}]})", lobby,
       {"X区.json", "/关卡", "Initial关卡", "no zone \"S区\" in zones.json"}},
      {R"({"zones": [{"name": "A区", "switchMethod": "OnA区"}, {"name": "B区", "switchMethod": "OnB区"},
         {"name": "C区", "switchMethod": "OnC区"}, {"name": "无尽模式", "switchMethod": "OnClickasd"}]})",
       buttons, {"X区.json", "/按钮", "switchScene", "no zone of zones.json is entered by switchScene.OnS区"}},
      {R"({"zones": [{"name": "X区", "unlok": {"coins": 5}}]})", director, {"zones.json", "unlok"}},
      {R"({"zones": [{"name": "X区", "unlock": {"coins": "many"}}]})", director, {"zones.json", "coins"}},
      {"", director, {"zones.json", "cannot be read"}},
  };
  for (const Case& c : cases) {
    writeContent(c.zones, c.scene);
    try {
      content->loadScene("X区");
      // ADD_FAILURE records the failure and goes on, so one folder that loads does not hide the
      // results of the cases after it.
      ADD_FAILURE() << c.zones << " " << c.scene << " loaded";
    } catch (const ContentError& e) {
      for (const std::string& m : c.mentions) EXPECT_THAT(e.what(), HasSubstr(m)) << c.zones;
    }
  }
}

}  // namespace
}  // namespace zd::test
