#include "app/autoplay_player.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <string>
#include <vector>

#include "app/battle_lookup.h"
#include "app/ui_target.h"
#include "engine/core/runtime.h"
#include "engine/ui/input.h"
#include "engine/ui/joystick.h"
#include "engine/ui/ui_system.h"
#include "game/item_bar/item_bar.h"
#include "game/battle/healing_crystal.h"
#include "game/battle/reward_box.h"
#include "game/field/obstacle.h"
#include "game/field/player_attacks.h"
#include "game/monsters/monster_vitals.h"

namespace zd {

namespace {

struct Group {
  glm::vec2 centre{0.0f};  // on the ground plane: x and z
  int size = 0;
  bool threatening = false;  // close to a building
  bool loot = false;         // holds a reward box
  int score() const {
    return size + (threatening ? AutoplayPlayer::kThreatBonus : 0) + (loot ? AutoplayPlayer::kLootBonus : 0);
  }
};

glm::vec2 ground(const Entity& e) {
  const glm::vec3 p = e.transform().position();
  return {p.x, p.z};
}

// A cheap first test of the group radius: points farther apart than a little more than it along
// either axis are surely farther apart than it, rounding included.
bool withinOnBothAxes(glm::vec2 a, glm::vec2 b) {
  constexpr float kSurelyApart = AutoplayPlayer::kGroupRadius * 1.001f;
  return std::abs(a.x - b.x) <= kSurelyApart && std::abs(a.y - b.y) <= kSurelyApart;
}

// The monster with the most others near it, and the centre of them all, those at a building or
// by a reward box first; ties go to the first in scene order, which is the same run after run.
std::optional<Group> densestGroup(Scene& scene, const std::vector<const Obstacle*>& standing) {
  std::vector<glm::vec2> living, boxes, buildings;
  for (Entity* e : scene.findWithTag("enemy")) {
    const 怪物属性* vitals = e->getComponent<怪物属性>();
    if ((vitals && vitals->hp <= 0) || e->getComponent<Hp晶石>()) continue;  // crystals are no monsters
    living.push_back(ground(*e));
    if (e->getComponent<GameBox>()) boxes.push_back(ground(*e));
  }
  for (const Obstacle* b : standing) buildings.push_back(ground(b->entity()));
  // The living by x, so that each one's neighbours are looked for in a strip along x only; the
  // strip is a metre wider than the radius, so rounding never leaves a neighbour out of it.
  std::vector<std::size_t> byX(living.size());
  std::iota(byX.begin(), byX.end(), std::size_t{0});
  std::sort(byX.begin(), byX.end(), [&](std::size_t i, std::size_t j) { return living[i].x < living[j].x; });
  constexpr float kStrip = AutoplayPlayer::kGroupRadius + 1.0f;
  std::vector<std::size_t> near;
  std::optional<Group> best;
  for (const glm::vec2& a : living) {
    near.clear();
    auto it = std::lower_bound(byX.begin(), byX.end(), a.x - kStrip,
                               [&](std::size_t i, float x) { return living[i].x < x; });
    for (; it != byX.end() && living[*it].x <= a.x + kStrip; ++it)
      if (withinOnBothAxes(a, living[*it]) && glm::distance(a, living[*it]) <= AutoplayPlayer::kGroupRadius)
        near.push_back(*it);
    Group g;
    g.size = static_cast<int>(near.size());
    for (const glm::vec2& b : boxes) g.loot = g.loot || glm::distance(a, b) <= AutoplayPlayer::kGroupRadius;
    // A group that could not beat the best even at a building needs no centre.
    g.threatening = true;
    if (best && g.score() <= best->score()) continue;
    std::sort(near.begin(), near.end());  // summed in scene order, the same sum run after run
    for (std::size_t j : near) g.centre += living[j];
    g.centre /= static_cast<float>(g.size);
    g.threatening = false;
    for (const glm::vec2& b : buildings) g.threatening = g.threatening || glm::distance(g.centre, b) <= AutoplayPlayer::kThreatRadius;
    if (!best || g.score() > best->score()) best = g;
  }
  return best;
}

int countOf(const Goods& bar, const std::string& name) {
  for (const auto& record : bar.goodsList)
    if (record && record->name() == name) return record->goodsValue;
  return 0;
}

bool tap(Scene& scene, const Entity& target) {
  std::string why;
  const auto at = findClickTarget(scene, target, why);
  if (at) scene.system<UiSystem>().click(AutoplayPlayer::kTapPointer, at->centre);
  return at.has_value();
}

}  // namespace

void AutoplayPlayer::beforeFrame(Runtime& runtime, double delta) {
  Scene* scene = runtime.scenes().activeScene();
  if (scene) battle_.update(*scene);
  // Over the endless mode's victory a player who can hold on plays on.
  if (Entity* playOn = scene ? playOnControl(*scene) : nullptr; playOn && tap(*scene, *playOn)) return;
  PlayerAttacks* placement = scene ? battle_.placement() : nullptr;
  Goods* bar = scene ? battle_.bar() : nullptr;
  if (!placement || !bar) {
    if (scene) letGo(*scene);
    stickHeld_ = keysHeld_ = false;
    slot_ = -1;
    sinceLook_ = kLookSeconds;  // the next battle is looked at from its first frame
    return;
  }
  // Items fall from the placement object, one unit ahead of it on z.
  const glm::vec2 dropPoint = ground(placement->entity()) + glm::vec2(0.0f, 1.0f);
  sinceLook_ += delta;
  if (sinceLook_ >= kLookSeconds - 1e-6) {
    sinceLook_ = 0.0;
    const std::optional<Group> group = densestGroup(*scene, battle_.buildings());
    aim_ = group ? std::optional<Aim>(Aim{group->centre, group->score()}) : std::nullopt;
  }
  sinceTap_ += delta;
  if (!aim_) {
    steer(*scene, std::nullopt);
    return;
  }
  const glm::vec2 offset = aim_->centre - dropPoint;
  const float distance = glm::length(offset);
  if (distance > kNearEnough) steer(*scene, offset / std::max(distance, kFullPushBeyond));
  else steer(*scene, std::nullopt);
  if (sinceTap_ < kTapSeconds || distance > 2.0f * kNearEnough || aim_->score < kWorthADrop) return;

  const bool slotSpent = !placement->playerGoods || placement->playerGoods->goodsValue < 1 || dropsOnSlot_ >= kDropsPerSlot;
  if (slot_ < 0 || slotSpent) {
    if (selectNextSlot(*scene, *bar)) sinceTap_ = kTapSeconds - 0.3;  // the drop follows the slot's tap
    return;
  }
  if (Entity* drop = dropControl(*scene); drop && tap(*scene, *drop)) {
    ++dropsOnSlot_;
    sinceTap_ = 0.0;
  }
}

bool AutoplayPlayer::selectNextSlot(Scene& scene, const Goods& bar) {
  const int n = static_cast<int>(bar.goods.size());
  for (int i = 1; i <= n; ++i) {
    const int index = (std::max(slot_, -1) + i) % n;
    const Entity* slot = bar.goods[static_cast<std::size_t>(index)].get();
    if (!slot || countOf(bar, slot->name) < 1 || !tap(scene, *slot)) continue;
    slot_ = index;
    dropsOnSlot_ = 0;
    return true;
  }
  return false;
}

void AutoplayPlayer::steer(Scene& scene, std::optional<glm::vec2> push) {
  UiSystem& ui = scene.system<UiSystem>();
  if (stickHeld_ && !holdsTheStick()) {
    // The stick let go of the thumb (it was switched off meanwhile): press it anew.
    ui.pointerUp(kStickPointer, stick_.centre);
    stickHeld_ = false;
  }
  if (stickHeld_) {
    // A thumb on the stick stays on it for the rest of the battle: the stick is where it was
    // pressed, and with nothing to push the thumb rests at its centre, which reads no input.
    // The stick's vertical is the field's z: up on the screen is away from the camera.
    ui.pointerMove(kStickPointer, stick_.centre + push.value_or(glm::vec2(0.0f)) * stick_.radius);
    return;
  }
  if (!push && !keysHeld_) return;  // nothing to let go of
  std::string why;
  const auto stick = findJoystickTarget(scene, why);
  if (!stick) {
    steerWithKeys(push);
    return;
  }
  if (!push) return;
  stick_ = *stick;
  stickEntity_ = stick->entity;
  ui.pointerDown(kStickPointer, stick_.centre);
  stickHeld_ = true;
  ui.pointerMove(kStickPointer, stick_.centre + *push * stick_.radius);
}

bool AutoplayPlayer::holdsTheStick() const {
  const Joystick* joystick = stickEntity_ ? stickEntity_->getComponent<Joystick>() : nullptr;
  return joystick && joystick->held();
}

void AutoplayPlayer::letGo(Scene& scene) {
  if (stickHeld_) scene.system<UiSystem>().pointerUp(kStickPointer, stick_.centre);
  steerWithKeys(std::nullopt);
}

void AutoplayPlayer::steerWithKeys(std::optional<glm::vec2> push) {
  constexpr float kThreshold = 0.2f;
  const glm::vec2 p = push.value_or(glm::vec2(0.0f));
  const auto set = [](Key key, bool down) { down ? Input::keyDown(key) : Input::keyUp(key); };
  if (!push && !keysHeld_) return;
  set(Key::Right, p.x > kThreshold);
  set(Key::Left, p.x < -kThreshold);
  set(Key::Up, p.y > kThreshold);
  set(Key::Down, p.y < -kThreshold);
  keysHeld_ = push.has_value();
}

}  // namespace zd
