#pragma once
// BoxRewardLabel: what a broken reward box paid, shown where it broke ("+650 金币 +12 蓝宝石"):
// a label over the spot that rises and fades for `seconds` of battle time, then goes with its
// object. Made from a template by the box as it pays. Hooks: onFirstFrame, onFrame.

#include <string>

#include "engine/core/component.h"
#include "engine/render/world_follower.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace zd {

class BoxRewardLabel : public Component {
 public:
  Ref<Text> label;
  Ref<Image> backing;           // behind the text, or none
  Ref<WorldFollower> follower;  // keeps the label over the spot
  float seconds = 1.6f;         // how long it shows
  float rise = 2.0f;            // world units it rises meanwhile

  void fields(FieldVisitor& v) override;
  void onFirstFrame() override;
  void onFrame() override;

  // The text for a box that paid `coins` and `sapphires`.
  static std::string textFor(int coins, int sapphires);

 private:
  float shown_ = 0.0f;        // seconds shown so far
  float startHeight_ = 0.0f;  // the follower's offset at the first frame
};

}  // namespace zd
