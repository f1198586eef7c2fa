#pragma once
// Test helpers for props in the shipped practice field 训练场: the scene without its spawn
// director, a pack of the shipped monsters placed by hand, and drops through the field's own
// placement component, as the drop button makes them.

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/nav/nav_agent.h"
#include "engine/render/mesh_renderer.h"
#include "game/economy/wallet.h"
#include "game/field/player_attacks.h"
#include "game/game_types.h"
#include "game/monsters/monster_vitals.h"
#include "game/monsters/spawn_director.h"
#include "tests/support/scene_fixture.h"

namespace zd::test {

inline constexpr float kPackSpeed = 0.4f;  // metres per second: a pack crowding a building

struct PackMember {
  Ref<Entity> monster;
  float startHp = 0.0f;
  float lastHp = 0.0f;
  bool died = false;
  glm::vec4 colour{1.0f};  // its body's colour as spawned
};

template <typename T>
std::vector<T*> everywhere(Scene& s) {
  std::vector<T*> out;
  for (Entity* root : s.roots())
    for (T* c : root->getComponentsInChildren<T>(true)) out.push_back(c);
  return out;
}

class FieldTest : public SceneTest {
 protected:
  FieldTest() {
    registerGameTypes();
    货币::Currency = 0;  // the last test's scene paid its monsters' bounties as it went
  }

  // 训练场 with only the monsters the test places.
  Scene& loadField() {
    Scene& s = loadScene("训练场");
    for (怪物难度* director : everywhere<怪物难度>(s)) director->setEnabled(false);
    runFrames(2);
    return s;
  }

  // Ten monsters around `centre`: five fast walkers, three dragons, two brutes; the first at the
  // centre, the rest on rings of 1.6 and 2.8 units. They walk slowly.
  std::vector<PackMember> spawnPack(glm::vec3 centre) {
    const char* kinds[] = {"迅捷小怪", "迅捷小怪", "迅捷小怪", "迅捷小怪", "迅捷小怪",
                           "飞龙",     "飞龙",     "飞龙",     "重甲蛮兵", "重甲蛮兵"};
    std::vector<PackMember> pack;
    for (int i = 0; i < 10; ++i) {
      const float angle = 0.6283f * static_cast<float>(i);
      const float ring = i == 0 ? 0.0f : i < 5 ? 1.6f : 2.8f;
      const glm::vec3 at = centre + glm::vec3(std::cos(angle) * ring, 0.0f, std::sin(angle) * ring);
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

  // Drops one `item` through the field's placement component, the camera rig moved (as the
  // joystick moves it) so that the carrier starts above `target`.
  Entity& dropAt(const std::string& item, glm::vec3 target) {
    PlayerAttacks& placement = *everywhere<PlayerAttacks>(scene()).at(0);
    const glm::vec3 drop = placement.entity().transform().position() + glm::vec3(0.0f, 0.0f, 1.0f);
    Transform& rig = placement.entity().transform().root()->transform();
    rig.setPosition(rig.position() + glm::vec3(target.x - drop.x, 0.0f, target.z - drop.z));
    placement.playerGoods = std::make_shared<PlayerGoods>();
    placement.playerGoods->goods = &content->templateRoot(item);
    placement.playerGoods->goodsValue = 1;
    placement.Attack();
    return *scene().roots().back();
  }
};

}  // namespace zd::test
