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

#include "engine/nav/nav_agent.h"
#include "engine/render/mesh_renderer.h"
#include "game/economy/wallet.h"
#include "game/field/player_attacks.h"
#include "game/game_types.h"
#include "game/monsters/monster_attack.h"
#include "game/monsters/monster_vitals.h"
#include "game/monsters/spawn_director.h"
#include "game/props/ice_time.h"
#include "tests/support/scene_fixture.h"

namespace zd::test {
namespace {

constexpr float kPackSpeed = 0.4f;            // metres per second: a pack crowding a building
const glm::vec3 kPackCentre{0.0f, 0.0f, -25.0f};  // open ground of 训练场, 20 units clear to +z
constexpr double kBattleSeconds = 40.0;       // past the longest effect: gas 21 s, then 8 s of poison

struct PackMember {
  Ref<Entity> monster;
  float startHp = 0.0f;
  float lastHp = 0.0f;
  bool died = false;
  glm::vec4 colour{1.0f};
};

struct Outcome {
  float taken = 0.0f;  // health taken, overkill not counted
  int kills = 0;
  int coins = 0;       // paid into the wallet during the battle
  int carriersLeft = 0;
  int held = 0;        // monsters standing on a blood stone at the end
  int turned = 0;      // monsters fighting for the player at any time
  std::vector<std::string> lingering;  // living monsters still slowed, tinted or poisoned
};

template <typename T>
std::vector<T*> everywhere(Scene& s) {
  std::vector<T*> out;
  for (Entity* root : s.roots())
    for (T* c : root->getComponentsInChildren<T>(true)) out.push_back(c);
  return out;
}

class PropsBattleTest : public SceneTest {
 protected:
  PropsBattleTest() { registerGameTypes(); }

  Outcome battle(const std::string& item) {
    Scene& s = loadScene("训练场");
    for (怪物难度* director : everywhere<怪物难度>(s)) director->setEnabled(false);  // only the pack
    runFrames(2);
    std::vector<PackMember> pack = spawnPack();
    runFrames(30);
    PlayerAttacks& placement = *everywhere<PlayerAttacks>(s).at(0);
    // The spear flies along -z: it is dropped 20 units before the pack.
    const glm::vec3 target = kPackCentre + glm::vec3(0.0f, 0.0f, item == "长枪" ? 20.0f : 0.0f);
    const glm::vec3 at = placement.entity().transform().position();
    placement.entity().transform().setPosition({target.x, at.y, target.z - 1.0f});
    placement.playerGoods = std::make_shared<PlayerGoods>();
    placement.playerGoods->goods = &content->templateRoot(item);
    placement.playerGoods->goodsValue = 1;
    const int coins = 货币::Currency;
    placement.Attack();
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
        if (m.monster && glm::distance(m.monster->transform().position(), e->transform().child(0)->transform().position()) < 0.5f)
          ++out.held;
    }
    return out;
  }

  std::vector<PackMember> spawnPack() {
    const char* kinds[] = {"迅捷小怪", "迅捷小怪", "迅捷小怪", "迅捷小怪", "迅捷小怪",
                           "飞龙",     "飞龙",     "飞龙",     "重甲蛮兵", "重甲蛮兵"};
    std::vector<PackMember> pack;
    for (int i = 0; i < 10; ++i) {
      // The first at the centre, the rest on two rings of 1.6 and 2.8 units.
      const float angle = 0.6283f * i;
      const float ring = i == 0 ? 0.0f : i < 5 ? 1.6f : 2.8f;
      const glm::vec3 at = kPackCentre + glm::vec3(std::cos(angle) * ring, 0.0f, std::sin(angle) * ring);
      Entity& m = scene().instantiate(content->templateRoot(kinds[i]), at, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
      m.getComponent<NavAgent>()->speed = kPackSpeed;
      PackMember member;
      member.monster = &m;
      member.startHp = member.lastHp = m.getComponent<怪物属性>()->hp;
      member.colour = m.getComponentInChildren<SkinnedMeshRenderer>()->colour();
      pack.push_back(member);
    }
    return pack;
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
