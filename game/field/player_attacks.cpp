/*
 * Turns a drop request into a carrier with an item inside, and runs the reticle pulse. Attack()
 * works on the record and count text that the item bar has set through the SelectedItem base.
 * Ani准星() only prepares the pulse; onFixedStep() carries it out until the scale falls below 1.
 */
#include "game/field/player_attacks.h"

#include <string>

#include "engine/core/entity.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/toasts.h"
#include "game/events/battle_events.h"

namespace zd {

void PlayerAttacks::fields(FieldVisitor& v) {
  field(v, "playerGoods", playerGoods);
  field(v, "playergoodsValuetext", playergoodsValuetext);
  field(v, "gameObj", gameObj, kRequired);
  field(v, "size", size);
  field(v, "ani准星", ani准星);
  field(v, "rectTransform", rectTransform);
}

void PlayerAttacks::Attack() {
  if (!playerGoods) {  // an empty bar has nothing selected
    Toasts::post(kNothingToDrop);
    return;
  }
  if (playerGoods->goodsValue < 1) {
    Log::write("钱不够");
    Toasts::post(playerGoods->usedUpNotice());
    return;
  }
  // All the checks stand before the count is lowered, so a refused drop costs nothing.
  if (!gameObj || !playerGoods->goods) return;  // nothing to drop it in, or nothing to drop
  playerGoods->goodsValue -= 1;
  if (playergoodsValuetext) playergoodsValuetext->text = std::to_string(playerGoods->goodsValue);
  // The offset is added as it stands, without this object's rotation: from (3, 0, 5) the carrier
  // appears at (3, 0, 6).
  const glm::vec3 at = entity().transform().position() + glm::vec3(0.0f, 0.0f, 1.0f);
  Entity& carrier = scene().instantiate(*gameObj, at, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  Entity& item = scene().instantiate(*playerGoods->goods, &carrier);
  item.transform().localPosition = glm::vec3(0.0f);
  // Raised last, so listeners get a carrier that already holds its item.
  BattleEvents::of(scene()).itemDropped.raise(carrier);
}

void PlayerAttacks::Ani准星(Entity* reticle) {
  // A null reticle, or one without a RectTransform, clears the target, and onFixedStep() then does
  // nothing.
  rectTransform = reticle ? reticle->getComponent<RectTransform>() : nullptr;
  if (!rectTransform) return;
  size = kPulseStep;
  rectTransform->scale = {1.0f, 1.0f, rectTransform->scale.z};
  ani准星 = true;
}

void PlayerAttacks::onFixedStep() {
  if (!ani准星 || !rectTransform) return;
  glm::vec3& scale = rectTransform->scale;
  scale.x += size;
  scale.y += size;
  // Past the top only the sign of the step changes, so the same additions now shrink the scale.
  if (scale.x >= kPulseTop) size = -kPulseStep;
  // The last step may land just below 1, such as 0.99, so the scale is set back to exactly 1.
  if (scale.x < 1.0f) {
    scale = {1.0f, 1.0f, scale.z};
    size = kPulseStep;
    ani准星 = false;
  }
}

}  // namespace zd
