/*
 * Animates a payout label from the time it has been shown, then destroys its own object.
 */
#include "game/battle/box_reward_label.h"

#include <algorithm>

#include "engine/core/entity.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"

namespace zd {

void BoxRewardLabel::fields(FieldVisitor& v) {
  field(v, "label", label, kRequired);
  field(v, "backing", backing);
  field(v, "follower", follower, kRequired);
  field(v, "seconds", seconds);
  field(v, "rise", rise);
}

std::string BoxRewardLabel::textFor(int coins, int sapphires) {
  std::string text = "+" + std::to_string(coins) + " 金币";
  if (sapphires > 0) text += "  +" + std::to_string(sapphires) + " 蓝宝石";
  return text;
}

void BoxRewardLabel::onFirstFrame() {
  // The rise is added to this offset, so a template's own height is kept.
  if (follower) startHeight_ = follower->worldOffset.y;
}

void BoxRewardLabel::onFrame() {
  shown_ += Time::delta();
  const float t = std::min(shown_ / seconds, 1.0f);
  if (follower) follower->worldOffset.y = startHeight_ + rise * t;
  // Squaring keeps the text readable early on: halfway through, the label has risen half its way
  // but its alpha is still 0.75.
  const float fade = 1.0f - t * t;
  if (label) label->color.a = fade;
  if (backing) backing->color.a = 0.75f * fade;
  if (shown_ >= seconds) scene().destroy(entity());
}

}  // namespace zd
