#pragma once
// A区_奖励: the zone A reward on the victory screen. When its object first becomes active it
// reads the health left to the house "房子" and sets the bonus multiplier to 100; in zone A it
// also records the victory in the store's opened zones, which opens S区. After a 5 s countdown
// it pays the house's health times the multiplier in coins, truncated, shows `game` and hides
// itself, so it pays once. Without a house (or with one already falling, below 0 health) it
// shows `game` at once and pays nothing. The countdown runs on the frame's real time: the field
// stands frozen under the results, and the reward still counts down and pays.
//
// The reward's control plays a rewarded video (RewardedAds); one watched to its end raises the
// multiplier once per victory (AddBonusTimes). A raise that comes after the payout pays the
// difference at once. Hooks: onFirstFrame, onFrame.

#include <memory>

#include "engine/core/component.h"
#include "engine/core/runtime_state.h"
#include "engine/core/time.h"
#include "engine/platform/java_bridge.h"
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

  struct State {
    bool paid = false;                 // the countdown has paid
    bool raised = false;               // the multiplier has been raised in this victory
    int raiseBound = 0;                // the argument the control asked a video for
    std::shared_ptr<JavaObject> ads;   // made at the control's first use
  };
  RuntimeState<State> state;

  void fields(FieldVisitor& v) override;
  void onFirstFrame() override;
  void onFrame() override { countDown(Time::unscaledDelta()); }
  // The countdown for `dt` real seconds.
  void countDown(float dt);

  // Adds a random whole number from 10 up to (not including) `value` to the multiplier, once
  // per victory; after the payout it also pays what the raise adds.
  void AddBonusTimes(int value);
  // The control: plays a rewarded video that raises the multiplier (bound `value`) once watched.
  void WatchBonusVideo(int value);
  // The video's report that it was watched to its end.
  void OnReward();

 private:
  void finish();
  void showBonus();
  int payout() const;
};

}  // namespace zd
