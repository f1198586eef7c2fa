/*
 * Steps a height and an opacity on a timer, writes both to the text on every fixed step, and
 * resets them once the opacity runs out.
 */
#include "game/rewards/fade_away.h"

#include "engine/core/entity.h"
#include "engine/core/time.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace zd {

void FadeAway::fields(FieldVisitor& v) {
  field(v, "away", away);
  field(v, "pos", pos);
  field(v, "posy", posy);
  field(v, "fTime", fTime);
  field(v, "fade", fade);
}

void FadeAway::onFirstFrame() {
  away = entity().getComponent<Text>();
  pos = entity().getComponent<RectTransform>();
}

void FadeAway::onFixedStep() {
  fTime += Time::delta();
  if (fTime >= kStepSeconds) {
    // About 20 steps use up the opacity (20 * 0.05 = 1), so the text climbs some 100 units, from
    // -80 to around 20.
    posy += 5.0f;
    fade -= 0.05f;
    fTime = 0.0f;
  }
  if (pos) pos->setLocalPosition({0.0f, posy, 0.0f});
  if (away) away->color = {0.7f, 0.0f, 0.0f, fade};
  if (fade <= 0.0f) {
    fade = 1.0f;
    posy = kStartHeight;
    entity().setActive(false);
  }
}

}  // namespace zd
