#pragma once
// TreasureChest: the lobby's treasure chest on a two-hour countdown. Once a second it shows the
// time left as h:m:s (the value before the second is taken off), or "领取" with the claim button
// enabled once the countdown has run out. At start-up it subtracts the time that passed since
// the countdown was last saved (the save store keeps the clock and the countdown). It saves both
// at a claim and when the lobby is left by any scene load, as well as at a pause (the store), so
// no way out of the lobby finds the chest ready again. Hooks: onFirstFrame, onFrame, onDestroy.

#include "engine/core/component.h"
#include "game/persistence/chest_countdown.h"

namespace zd {

class Button;
class SaveSystem;
class Text;
class Twohourbox;

// The countdown itself, `treasuretims`, is the ChestCountdown the save store loads and writes.
class TreasureChest : public ChestCountdown {
 public:
  static constexpr int kHours = 2;  // length of a fresh countdown

  Ref<SaveSystem> saveSystem;
  Ref<Button> button宝箱;      // the claim button; enabled only while the chest is ready
  float times = 0.0f;          // seconds gathered towards the next one-second tick
  Ref<Text> text宝箱;          // the countdown text, on this object
  Ref<Twohourbox> twohourbox;  // pays the claim

  void fields(FieldVisitor& v) override;
  void onFirstFrame() override;
  void onFrame() override;
  void onDestroy() override;  // the lobby is left: the countdown and the clock are saved

  // The offline catch-up: takes the time since the saved clock off the countdown.
  void Calculate();
  // Starts a new two-hour countdown with the button disabled.
  void Receive宝箱();
  // The claim: a new countdown, saved at once with the clock, then 1 to 2000 coins from the
  // timed box.
  void OnSaveTreasuretims();

 private:
  void saveCountdown();
};

}  // namespace zd
