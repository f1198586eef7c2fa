/*
 * Counts the label up in tenths of the coins gained, reading the wallet again at each step.
 */
#include "game/economy/balance_label.h"

#include <string>

#include "engine/core/entity.h"
#include "engine/core/time.h"
#include "engine/ui/text.h"

namespace zd {

void BalanceGame::fields(FieldVisitor& v) {
  field(v, "Getcurrency当局的币", Getcurrency当局的币, kRequired);
  field(v, "times", times);
  field(v, "c", c);
}

void BalanceGame::onFirstFrame() { show(); }

void BalanceGame::onFrame() {
  if (c > 1.0f) return;
  times += Time::delta();
  if (!(times > kStepSeconds)) return;
  c += kStepFraction;
  show();
  // Leftover time is dropped, so a slow frame makes one step, not several.
  times = 0.0f;
}

void BalanceGame::show() {
  Text* text = entity().getComponent<Text>();
  if (!text) return;
  const int gained = Getcurrency当局的币 ? Getcurrency当局的币->shown->currncy当局的币 : 0;
  // Truncated toward zero, computed in single precision.
  const float shown = c * static_cast<float>(gained);
  // With 57 coins, the third step gives about 17.1 and shows 17.
  text->text = ":" + std::to_string(static_cast<int>(shown));
}

}  // namespace zd
