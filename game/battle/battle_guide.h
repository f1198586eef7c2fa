#pragma once
// BattleGuide: the training ground's hints for a first battle, one at a time, each dismissed by
// doing what it says: move the view with the stick, pick an item on the bar, drop it with 投放
// where the circle is, break a box (its coins fly to the counter), break a crystal (it heals
// monsters). Something done before its hint comes dismisses that hint at once. An arrow points
// at the hint's control, or floats over the nearest box or crystal still standing; once all is
// done a last word shows with its button (doneButton) in place of 跳过 (skipButton). The guide
// gives and takes nothing: it only watches the battle. Hooks: onCreate, onFrame.

#include <array>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/signal.h"
#include "engine/render/world_follower.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/item_bar/item_bar.h"

namespace zd {

class BattleGuide : public Component {
 public:
  enum class Step { MoveView, PickItem, Drop, BreakBox, BreakCrystal, Done };
  static constexpr float kViewMoved = 2.0f;  // metres the view must move for the first hint

  Ref<Entity> rig;                   // the camera rig the stick moves
  Ref<Goods> bar;                    // the battle's item bar
  Ref<RectTransform> stick;          // what the arrow points at for each control hint
  Ref<RectTransform> barArea;        // when the bar holds no slot
  Ref<RectTransform> dropButton;
  Ref<Text> hint;                    // the hint's text
  Ref<RectTransform> pointer;        // the arrow at a control (a child of a screen-wide element)
  Ref<WorldFollower> objectPointer;  // the arrow over a box or a crystal
  Ref<Entity> skipButton;            // 跳过, while hints remain
  Ref<Entity> doneButton;            // shown with the last word

  void fields(FieldVisitor& v) override;
  void onCreate() override;
  void onFrame() override;

  Step step() const { return step_; }
  static const char* textOf(Step step);

 private:
  void show();
  void pointAt(const RectTransform* control);
  const RectTransform* slotToPick() const;
  Entity* nearestStanding(bool crystal) const;

  Step step_ = Step::MoveView;
  std::array<bool, static_cast<std::size_t>(Step::Done)> done_{};  // per step before Done, whether done
  bool started_ = false;        // the view's start and the bar's picks are noted
  glm::vec3 viewStart_{0.0f};
  int picksAtStart_ = 0;
  float bob_ = 0.0f;  // real seconds, for the arrow's bobbing
  Subscription drops_, boxes_, deaths_;
};

}  // namespace zd
