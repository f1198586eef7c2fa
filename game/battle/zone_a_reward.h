#pragma once
// A区_奖励: the zone A reward on the victory screen. When its object first becomes active it
// reads the health left to the house "房子" and sets the bonus multiplier to 100; a control of
// the reward may raise the multiplier. After a 5 s countdown it pays the house's health times
// the multiplier in coins, truncated, shows `game` and hides itself, so it pays once. Without a
// house it shows `game` at once and pays nothing. Hooks: onFirstFrame, onFixedStep.

#include "engine/core/component.h"
#include "engine/ui/text.h"

namespace zd {

class A区_奖励 : public Component {
 public:
  static constexpr const char* kHouseName = "房子";
  static constexpr int kStartBonus = 100;
  static constexpr int kLeastRaise = 10;  // AddBonusTimes adds from 10 up to its argument, excluded

  Ref<Text> hp房子text;      // shows the house's health
  Ref<Text> BonusTimestext;  // shows the bonus multiplier
  float hp房子 = 0.0f;       // the house's health when the reward started
  int BonusTimes = 0;        // the bonus multiplier
  float times = 5.0f;        // seconds until the payout
  Ref<Entity> game;          // shown when the reward is done or skipped
  Ref<Text> timesui;         // shows the countdown

  void fields(FieldVisitor& v) override;
  void onFirstFrame() override;
  void onFixedStep() override;

  // Adds a random whole number from 10 up to (not including) `value` to the multiplier.
  void AddBonusTimes(int value);

 private:
  void finish();
  void showBonus();
};

}  // namespace zd
