/*
 * Steps a player through a fixed row of hints during a battle. Event handlers connected in
 * onCreate and the checks in onFrame both set flags in done_; onFrame then moves step_ past every
 * flagged step in a row, so several can go by in one frame. show() then sets the text, buttons and
 * arrows to match step_. Flags are not cleared again and step_ only moves forward, so a hint that
 * has passed does not return.
 */
#include "game/battle/battle_guide.h"

#include <cmath>
#include <limits>

#include "engine/core/entity.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "game/battle/healing_crystal.h"
#include "game/battle/reward_box.h"
#include "game/events/battle_events.h"
#include "game/monsters/monster_vitals.h"

namespace zd {

namespace {

constexpr float kBobHeight = 12.0f;  // reference pixels the arrow bobs
constexpr float kBobSpeed = 6.0f;    // radians a second
constexpr float kArrowGap = 8.0f;    // reference pixels between the arrow and its control

// done_ has entries only for the steps before Done, so Done must not be used as an index into it;
// the loop in onFrame tests for it first.
std::size_t indexOf(BattleGuide::Step step) { return static_cast<std::size_t>(step); }

// Height is ignored: only x and z count.
float flatDistance(const glm::vec3& a, const glm::vec3& b) { return glm::length(glm::vec2(a.x - b.x, a.z - b.z)); }

}  // namespace

void BattleGuide::fields(FieldVisitor& v) {
  field(v, "rig", rig, kRequired);
  field(v, "bar", bar, kRequired);
  field(v, "stick", stick);
  field(v, "barArea", barArea);
  field(v, "dropButton", dropButton);
  field(v, "hint", hint, kRequired);
  field(v, "pointer", pointer);
  field(v, "objectPointer", objectPointer);
  field(v, "skipButton", skipButton);
  field(v, "doneButton", doneButton);
}

const char* BattleGuide::textOf(Step step) {
  switch (step) {
    case Step::MoveView: return "按住摇杆拖动，移动视野";
    case Step::PickItem: return "点一下道具栏里的道具，选中它";
    case Step::Drop: return "道具落在屏幕中间的圆圈处：点「投放」";
    case Step::BreakBox: return "打碎宝箱：它的金币会飞进左上角";
    case Step::BreakCrystal: return "回血晶石会给怪物回血：先打碎它";
    case Step::Done: return "训练完成！回大厅开始第一场战斗";
  }
  return "";
}

void BattleGuide::onCreate() {
  BattleEvents& events = BattleEvents::of(scene());
  drops_ = events.itemDropped.connect([this](Entity&) { done_[indexOf(Step::Drop)] = true; });
  boxes_ = events.boxBroken.connect([this](Entity&, Entity*) { done_[indexOf(Step::BreakBox)] = true; });
  deaths_ = events.monsterDied.connect([this](const MonsterDeath& death) {
    // Crystals are reported through the same event as monsters, so the component tells them apart;
    // other deaths leave the flags alone.
    if (death.monster.getComponent<Hp晶石>()) done_[indexOf(Step::BreakCrystal)] = true;
  });
}

void BattleGuide::onFrame() {
  // Noted at the first frame drawn, after the bar's preselection, which is no pick of the player's.
  if (!started_) {
    started_ = true;
    if (rig) viewStart_ = rig->transform().position();
    if (bar) picksAtStart_ = bar->selections();
  }
  // Measured in a straight line from the start, not along the path: moving 1.5 out and back again
  // does not count.
  if (rig && flatDistance(rig->transform().position(), viewStart_) >= kViewMoved) done_[indexOf(Step::MoveView)] = true;
  if (bar && bar->selections() > picksAtStart_) done_[indexOf(Step::PickItem)] = true;
  while (step_ != Step::Done && done_[indexOf(step_)]) step_ = static_cast<Step>(indexOf(step_) + 1);
  // Unscaled time keeps the arrow bobbing when game time is slowed or stopped.
  bob_ += Time::unscaledDelta();
  show();
}

void BattleGuide::show() {
  if (hint) hint->text = textOf(step_);
  if (skipButton) skipButton->setActive(step_ != Step::Done);
  if (doneButton) doneButton->setActive(step_ == Step::Done);
  // A step sets at most one of control and object, so the two arrows do not show together; at Done
  // both are null and both arrows hide.
  const RectTransform* control = step_ == Step::MoveView ? stick.get()
                                 : step_ == Step::PickItem ? slotToPick()
                                 : step_ == Step::Drop     ? dropButton.get()
                                                           : nullptr;
  pointAt(control);
  Entity* object = step_ == Step::BreakBox       ? nearestStanding(false)
                   : step_ == Step::BreakCrystal ? nearestStanding(true)
                                                 : nullptr;
  if (objectPointer) {
    objectPointer->entity().setActive(object != nullptr);
    objectPointer->target = object;
  }
}

void BattleGuide::pointAt(const RectTransform* control) {
  if (!pointer) return;
  // Set before the early return below, so that a null control hides the arrow.
  pointer->entity().setActive(control != nullptr);
  const Entity* area = pointer->entity().parent();
  const RectTransform* parent = area ? area->getComponent<RectTransform>() : nullptr;
  if (!control || !parent) return;
  // Over the middle of the control's top edge, in the screen-wide parent's space; on the stick's
  // handle, inside its ring, as above the ring lies the item bar on an upright screen.
  const UiFrame frame = control->frame();
  const float y = control == stick.get() ? frame.local.centre().y : frame.local.max().y;
  const glm::vec2 top = frame.toScreenPoint({frame.local.centre().x, y});
  // Goes through screen pixels because the control may sit under a different parent than the
  // arrow. The result is relative to the parent's pivot, so it fits anchoredPosition when the
  // arrow's anchors meet at that pivot.
  const glm::vec2 at = parent->frame().toLocalPoint(top);
  // The sine is mapped to 0..1, so bob runs from 0 to 12 and the arrow floats 8 to 20 units above
  // the point, about once a second.
  const float bob = kBobHeight * (0.5f + 0.5f * std::sin(bob_ * kBobSpeed));
  pointer->anchoredPosition = at + glm::vec2(0.0f, kArrowGap + bob);
}

const RectTransform* BattleGuide::slotToPick() const {
  // The second slot when there is one: the first is already picked when the battle begins.
  if (bar && !bar->goods.empty()) {
    const Ref<Entity>& slot = bar->goods.size() > 1 ? bar->goods[1] : bar->goods.front();
    if (slot)
      if (const auto* rect = slot->getComponent<RectTransform>()) return rect;
  }
  // Also reached when the chosen slot is gone or has no RectTransform. If barArea is unset too,
  // the null result hides the arrow.
  return barArea.get();
}

Entity* BattleGuide::nearestStanding(bool crystal) const {
  // Without a rig, distances are taken from the world's origin.
  const glm::vec3 from = rig ? rig->transform().position() : glm::vec3(0.0f);
  Entity* nearest = nullptr;
  float best = std::numeric_limits<float>::max();
  for (Entity* e : scene().findWithTag("enemy")) {
    const bool kind = crystal ? e->getComponent<Hp晶石>() != nullptr : e->getComponent<GameBox>() != nullptr;
    const 怪物属性* vitals = e->getComponent<怪物属性>();
    // Entities whose isdeath() returns true are the ones kept here, so go by this use of the
    // result and not by the name.
    if (!kind || !vitals || !vitals->isdeath()) continue;
    const float d = flatDistance(e->transform().position(), from);
    // On equal distances the first one found stays; with no candidate the result is null and
    // show() hides the arrow.
    if (d < best) {
      best = d;
      nearest = e;
    }
  }
  return nearest;
}

}  // namespace zd
