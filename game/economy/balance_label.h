#pragma once
// BalanceGame: the end-of-battle label that counts up the coins gained in the battle, from ":0"
// in ten steps at least 0.1 s apart to the whole amount, then stops. Its count-up starts when its
// object first becomes active (typically with the result screen). Hooks: onFirstFrame, onFrame.

#include "engine/core/component.h"
#include "game/economy/wallet.h"

namespace zd {

class BalanceGame : public Component {
 public:
  static constexpr float kStepSeconds = 0.1f;
  static constexpr float kStepFraction = 0.1f;

  Ref<货币> Getcurrency当局的币;  // the battle's wallet: source of the coins gained

 private:
  float times = 0.0f;  // seconds since the last step
  float c = 0.0f;      // fraction of the battle's coins shown; single precision on purpose: the
                       // tenth step leaves it at 1.0000001, which ends the count-up

 public:
  void fields(FieldVisitor& v) override;
  void onFirstFrame() override;
  void onFrame() override;

 private:
  void show();
};

}  // namespace zd
