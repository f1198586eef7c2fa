/*
 * Takes the achievement panel through its stored list of four entries: newcomer, bronze, silver
 * and gold. The fixture writes the list, builds a scene with only the panel, its button and its
 * label, and runs frames while the panel moves its watched index past claimed entries. A claim is
 * a click handled on a later frame, which pays the balance and stores state 2 for that entry.
 * Building again keeps the file and the balances, so it stands for another visit to the lobby.
 */
#include "game/rewards/save_achievement.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/json_fields.h"
#include "engine/core/storage.h"
#include "tests/game/rewards/lobby_fixture.h"

namespace zd::test {
namespace {

class AchievementTest : public LobbyTest {
 protected:
  std::string file() const { return SaveFile::path(SaveFile::k新手成就信息); }
  // Stores the four states in order.
  void store(std::uint8_t a, std::uint8_t b, std::uint8_t c, std::uint8_t d) {
    // The order is part of the format: the watched index counts these entries from 0, so silver is
    // 2. State 2 marks an entry as claimed, and 0 one that is still to be earned or claimed.
    Achievement list;
    list.achievementValue = {{a, "新人奖励"}, {b, "青铜奖励"}, {c, "白银奖励"}, {d, "黄金奖励"}};
    SaveFile::write(file(), list);
  }
  // This uses its own small scene instead of buildLobby, since the panel works from its own file.
  // The button starts disabled, so finding it enabled later shows that the panel did it.
  void build() {
    Scene& s = newScene("大厅");
    Entity& canvas = s.createEntity("Canvas");
    canvas.addComponent<Canvas>();
    Entity& panel = s.createEntity("成就", &canvas);
    Entity& buttonEntity = s.createEntity("领取成就", &panel);
    button = &buttonEntity.addComponent<Button>();
    button->setEnabled(false);
    label = &s.createEntity("文字", &buttonEntity).addComponent<Text>();
    achievements = &panel.addComponent<SaveAchievement>();
    achievements->button = button;
    bind(*button, panel, "SaveAchievement", "OnAchievement");
  }
  void click() {
    // Calling the handler directly would pass over the button's state, so a disabled button is
    // left alone, as for a player.
    if (button->enabled()) button->onPointerClick(PointerEvent{});
  }
  std::size_t linesB() const {
    return static_cast<std::size_t>(std::count(log.lines().begin(), log.lines().end(), "b"));
  }
  std::string stored() const { return Storage::readText(file()).value_or(""); }
  int watched() {
    return achievements->state->isupachievement;
  }

  Button* button = nullptr;
  Text* label = nullptr;
  SaveAchievement* achievements = nullptr;
};

TEST_F(AchievementTest, AFirstVisitCreatesTheFileAndTheNewcomerClaimPays100) {
  build();
  runFrames(1);
  EXPECT_EQ(stored(), R"({"achievementValue":[{"value":0,"name":"新人奖励"},{"value":0,"name":"青铜奖励"},)"
                      R"({"value":0,"name":"白银奖励"},{"value":0,"name":"黄金奖励"}]})");
  // The first frame creates the file; the label and the button are looked at after two more.
  runFrames(2);
  EXPECT_EQ(label->text, "新人奖励");
  EXPECT_TRUE(button->enabled());
  click();
  click();  // a second press before the claim runs pays nothing more
  runFrames(1);
  EXPECT_EQ(货币::Currency, 100);
  EXPECT_EQ(label->text, "青铜奖励\n金币达到 200") << "the next achievement's need";
  EXPECT_FALSE(button->enabled());
  EXPECT_NE(stored().find(R"({"value":2,"name":"新人奖励"})"), std::string::npos);
}

TEST_F(AchievementTest, SilverNeeds5000CoinsAndSaysB) {
  store(2, 2, 0, 0);
  货币::Currency = 4999;
  build();
  runFrames(10);
  EXPECT_FALSE(button->enabled());
  EXPECT_EQ(linesB(), 0u);
  EXPECT_EQ(watched(), 2);
  EXPECT_EQ(label->text, "白银奖励\n金币达到 5000") << "an achievement not reached tells its need";
  // One coin more crosses the limit. Two frames run from here, yet the line "b" is written once.
  // The claim then adds 3000 coins and one sapphire: 5000 becomes 8000.
  货币::Currency = 5000;
  runFrames(2);
  EXPECT_EQ(linesB(), 1u);
  EXPECT_EQ(label->text, "白银奖励");
  click();
  runFrames(1);
  EXPECT_EQ(货币::Currency, 8000);
  EXPECT_EQ(货币::Currency蓝宝石, 1);
}

TEST_F(AchievementTest, OneClaimPerLobbyVisit) {
  // The newcomer claim brings 300 to 400. Bronze needs 200, but it still shows its need and stays
  // locked for the rest of this visit. The next visit offers it, and its 100 coins make 500.
  货币::Currency = 300;  // enough for bronze too
  build();
  runFrames(3);
  click();
  runFrames(20);
  EXPECT_EQ(货币::Currency, 400);
  EXPECT_EQ(label->text, "青铜奖励\n金币达到 200");
  EXPECT_FALSE(button->enabled());

  build();  // the lobby entered again
  runFrames(4);
  EXPECT_EQ(label->text, "青铜奖励");
  click();
  runFrames(1);
  EXPECT_EQ(货币::Currency, 500);
}

TEST_F(AchievementTest, AllFourClaimedClimbsToTheEndAndStops) {
  store(2, 2, 2, 2);
  货币::Currency = 100000;
  build();
  // The index steps past claimed entries over several frames instead of in one go: 1 after the
  // first frame, and in the end 4, one past the last entry. The balance shows that nothing was
  // paid again.
  runFrames(1);
  EXPECT_EQ(watched(), 1);
  runFrames(10);
  EXPECT_EQ(watched(), 4);
  EXPECT_FALSE(button->enabled());
  EXPECT_EQ(货币::Currency, 100000);
}

// Content sets only the button: the watched index, the list and the shown name come from the
// file, and a copy of the running panel starts from nothing.
TEST_F(AchievementTest, ContentSetsOnlyTheButtonAndACopyStartsFresh) {
  // A fully claimed list brings the running panel to index 4, far from its starting values, so
  // state carried into the copy could not go unnoticed.
  store(2, 2, 2, 2);
  build();
  runFrames(11);
  ASSERT_EQ(watched(), 4);
  const auto authored = fieldsToJson([&](FieldVisitor& v) { achievements->fields(v); });
  EXPECT_EQ(authored.size(), 1u);
  EXPECT_TRUE(authored.contains("button"));

  // No frame runs after the copy is made, so its state is read before it has loaded anything from
  // the file.
  auto* copy = scene().instantiate(achievements->entity()).getComponent<SaveAchievement>();
  EXPECT_EQ(copy->state->isupachievement, 0);
  EXPECT_TRUE(copy->state->achievement.achievementValue.empty());
  EXPECT_FALSE(copy->state->textachievement);
  EXPECT_NE(copy->button.get(), button) << "the copy's own button";
}

TEST_F(AchievementTest, AnEmptyFileIsTreatedAsMissing) {
  // The file exists but has no content. It is filled with the four fresh entries and, unlike a
  // damaged list, is not moved aside.
  Storage::createEmpty(file());
  build();
  runFrames(1);
  EXPECT_NE(stored().find(R"({"value":0,"name":"黄金奖励"})"), std::string::npos);
  EXPECT_FALSE(log.contains("moved aside"));
}

TEST_F(AchievementTest, ADamagedListIsMovedAsideAndTheFourStartAfresh) {
  // These texts are all valid JSON, so the damage has to be seen in the list itself. The last one
  // holds three proper names and lacks only the fourth entry.
  const std::vector<std::string> damaged = {
      "{}",  // no list at all: once a permanent empty list
      // Four nameless entries, as a first run killed between two writes once left them.
      R"({"achievementValue":[{"value":0,"name":""},{"value":0,"name":""},{"value":0,"name":""},{"value":0,"name":""}]})",
      // A short list naming an operation that is no achievement.
      R"({"achievementValue":[{"value":2,"name":"新人奖励"},{"value":0,"name":"OnAchievement"}]})",
      R"({"achievementValue":[{"value":0,"name":"新人奖励"},{"value":0,"name":"青铜奖励"},{"value":0,"name":"白银奖励"}]})",
  };
  for (const std::string& text : damaged) {
    // The log is cleared per text, so a message from an earlier round cannot satisfy the check.
    log.clear();
    Storage::writeText(file(), text);
    build();
    runFrames(3);
    EXPECT_TRUE(log.contains("moved aside")) << text;
    EXPECT_EQ(stored(), R"({"achievementValue":[{"value":0,"name":"新人奖励"},{"value":0,"name":"青铜奖励"},)"
                        R"({"value":0,"name":"白银奖励"},{"value":0,"name":"黄金奖励"}]})")
        << text;
    EXPECT_EQ(label->text, "新人奖励") << text;
    EXPECT_FALSE(log.contains("has no method")) << text;
  }
}

}  // namespace
}  // namespace zd::test
