// A battle in the practice field 训练场 as shipped: each of the fourteen items is dropped through
// the field's placement component onto a pack of the shipped monsters (five fast walkers, three
// dragons, two brutes, walking slowly). Each battle prints the health the item took off its pack,
// the kills and the coins they paid; it checks that nothing of the drop is left after its linger
// but the blood stone, which keeps holding, and that no living monster is left slowed, tinted or
// poisoned once the effects are over.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "game/props/ice_time.h"
#include "tests/game/props/battle_fixture.h"

namespace zd::test {
namespace {

const glm::vec3 kPackCentre{0.0f, 0.0f, -25.0f};  // open ground of 训练场, 20 units clear to +z
constexpr double kBattleSeconds = 40.0;           // past the longest effect: gas 21 s, then 8 s of poison

struct Outcome {
  float taken = 0.0f;  // health taken, overkill not counted
  int kills = 0;
  int coins = 0;       // paid into the wallet during the battle
  int carriersLeft = 0;
  int held = 0;        // monsters within reach of a blood stone at the end
  int turned = 0;      // monsters fighting for the player at any time
  std::vector<std::string> lingering;  // living monsters still slowed, tinted or poisoned
};

class PropsBattleTest : public FieldTest {
 protected:
  Outcome battle(const std::string& item) {
    Scene& s = loadField();
    std::vector<PackMember> pack = spawnPack(kPackCentre);
    runFrames(30);
    const int coins = 货币::Currency;
    // The spear flies along -z: it is dropped 20 units before the monster at the pack's centre.
    const glm::vec3 centre = pack[0].monster->transform().position();
    dropAt(item, item == "长枪" ? centre + glm::vec3(0.0f, 0.0f, 20.0f) : kPackCentre);
    Outcome out;
    for (int frame = 0; frame < static_cast<int>(kBattleSeconds * 60); ++frame) {
      runFrames(1);
      for (PackMember& m : pack) {
        if (!m.monster) continue;
        m.lastHp = m.monster->getComponent<怪物属性>()->hp;
        m.died = m.died || !m.monster->getComponent<怪物属性>()->isdeath();
        if (m.monster->tag == "enemyPlayer" && out.turned == 0) out.turned = 1;
      }
    }
    out.coins = 货币::Currency - coins;
    for (const PackMember& m : pack) {
      out.taken += m.startHp - std::max(m.lastHp, 0.0f);
      out.kills += m.died ? 1 : 0;
      if (m.monster && !m.died) lingeringState(m, out.lingering);
    }
    for (Entity* e : s.roots()) {
      if (e->name != "道具载体") continue;
      ++out.carriersLeft;
      for (const PackMember& m : pack)
        if (m.monster && glm::distance(m.monster->transform().position(), e->transform().child(0)->transform().position()) < 2.0f)
          ++out.held;
    }
    return out;
  }

  static void lingeringState(const PackMember& m, std::vector<std::string>& out) {
    Entity& e = *m.monster;
    const std::string who = e.name + " at " + std::to_string(m.lastHp);
    if (e.getComponentInChildren<SkinnedMeshRenderer>()->colour() != m.colour) out.push_back(who + ": tinted");
    if (e.getComponent<NavAgent>()->speed < kPackSpeed) out.push_back(who + ": slowed");
    if (IceTime* status = e.getComponent<IceTime>()) {
      if (status->icetime >= 0.0f || status->end) out.push_back(who + ": still counting a slow");
      if (status->poisngingtime > 0.0f) out.push_back(who + ": poisoned");
    }
  }
};

TEST_F(PropsBattleTest, EachItemDroppedOnAPackHurtsItAndLeavesNothingButTheBloodStone) {
  const char* items[] = {"手榴弹", "导弹", "剧烈燃烧弹", "鞭炮", "油桶", "自爆弹", "地雷",
                         "冰冻弹", "冰手榴弹", "毒气木桶", "致幻烟雾弹", "血石", "长枪", "飞镖"};
  std::printf("%-12s %8s %6s %6s %5s\n", "item", "taken", "kills", "coins", "held");
  for (const char* item : items) {
    SCOPED_TRACE(item);
    const Outcome out = battle(item);
    std::printf("%-12s %8.1f %6d %6d %5d\n", item, out.taken, out.kills, out.coins, out.held);
    const std::string name = item;
    if (name == "血石") {
      EXPECT_EQ(out.carriersLeft, 1) << "the stone has no end";
      EXPECT_GT(out.held, 0) << "and keeps holding";
    } else {
      EXPECT_EQ(out.carriersLeft, 0) << "nothing of the drop remains after its linger";
    }
    if (name == "致幻烟雾弹") {
      EXPECT_EQ(out.turned, 1);
    } else if (name != "血石") {
      EXPECT_GT(out.taken, 0.0f) << "it hurts the monsters its blast reaches";
    }
    for (const std::string& l : out.lingering) ADD_FAILURE() << l;
  }
}

}  // namespace
}  // namespace zd::test
