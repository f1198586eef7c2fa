#pragma once
// GameBox: a breakable reward box. It carries monster vitals (it takes damage and dies like a
// monster) and a bounty. At its first frame it rolls its health; the player's avatar pushes it
// away on contact. When its health runs out it raises BattleEvents::boxBroken; when its bounty is
// paid for that kill it pays extra coins and sapphires. Its death animation then calls Death:
// its particles play and it dissolves step by step (DeathAni every 0.05 s) until the vitals
// destroy it. What it paid shows where it broke (rewardLabel), in place of its name and health
// bar (marks; the bar is full at the health rolled). Hooks: onCreate, onFirstFrame, onCollisionEnter.

#include "engine/core/component.h"
#include "engine/core/signal.h"
#include "engine/render/mesh_renderer.h"

namespace zd {

// The health and reward ranges that a box and its spawner both hold under the same names:
// listed for the field visitor and copied from spawner to box in one place.
template <typename Ranges>
void boxRangeFields(FieldVisitor& v, Ranges& r) {
  field(v, "Hpmin", r.Hpmin);
  field(v, "Hpmax", r.Hpmax);
  field(v, "cmin", r.cmin);
  field(v, "cmax", r.cmax);
  field(v, "lmin", r.lmin);
  field(v, "lmax", r.lmax);
}
template <typename From, typename To>
void copyBoxRanges(const From& from, To& to) {
  to.Hpmin = from.Hpmin;
  to.Hpmax = from.Hpmax;
  to.cmin = from.cmin;
  to.cmax = from.cmax;
  to.lmin = from.lmin;
  to.lmax = from.lmax;
}

class GameBox : public Component {
 public:
  static constexpr float kDissolveInterval = 0.05f;  // seconds between DeathAni steps
  static constexpr float kDissolveStep = 0.01f;      // cut-off per step

  float Hpmin = 0.0f, Hpmax = 0.0f;  // range of the box's health, both ends included
  int cmin = 0, cmax = 0;            // extra coins: from cmin up to cmax, excluded
  int lmin = 0, lmax = 0;            // sapphires: from lmin up to lmax, excluded
  Ref<MeshRenderer> meshRenderer;    // the box's material, dissolved when it breaks
  float value = 0.0f;                // the cut-off reached so far
  Ref<Entity> rewardLabel;           // template of the label of what it paid (BoxRewardLabel), or none
  Ref<Entity> marks;                 // its name and health bar over it, hidden once it breaks

  void fields(FieldVisitor& v) override;
  void onCreate() override;
  void onFirstFrame() override;
  void onCollisionEnter(const Contact& contact) override;

  // The box breaks: particles, then the dissolve steps.
  void Death();
  // One dissolve step.
  void DeathAni();

 private:
  void showReward(int coins, int sapphires);

  Subscription deaths_, payments_;
};

}  // namespace zd
