/*
 * Runs a timed animation on the fixed step: gathered time gates a hold counter, then rise-and-fade
 * steps, then a reset that deactivates the object. The reset restores the position read on the
 * first frame, so the label must be in place by then.
 */
#include "game/rewards/ani_money.h"

#include "engine/core/entity.h"
#include "engine/core/time.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace zd {

void AniMoney::fields(FieldVisitor& v) {
  field(v, "times", times);
  field(v, "pos", pos);
  field(v, "moneypos", moneypos);
  field(v, "text", text);
  field(v, "image", image);
  field(v, "timess", timess);
}

void AniMoney::onFirstFrame() {
  moneypos = entity().getComponent<RectTransform>();
  text = entity().getComponent<Text>();
  image = entity().getComponentInChildren<Image>(true);
  if (moneypos) pos = moneypos->localPosition();
}

void AniMoney::onFixedStep() {
  times += Time::delta();
  if (times <= kStepSeconds) return;
  // The hold keeps `times`, so after the first step every fixed step counts.
  if (timess < kHoldSteps) {
    timess += 1.0f;
    return;
  }
  // From full opacity the fade takes about 25 steps, a climb of roughly 25 * 1.5 = 37.5 units.
  if (moneypos) moneypos->setLocalPosition(moneypos->localPosition() + glm::vec3(0.0f, kRise, 0.0f));
  if (text) text->color.a -= kFade;
  if (image) image->color.a -= kFade;
  // The text's opacity alone ends the run; without a text it ends at the first rise step.
  if (!text || text->color.a <= 0.0f) {
    if (moneypos) moneypos->setLocalPosition(pos);
    if (text) text->color.a = 1.0f;
    if (image) image->color.a = 1.0f;
    timess = 0.0f;
    entity().setActive(false);
  }
  times = 0.0f;
}

}  // namespace zd
