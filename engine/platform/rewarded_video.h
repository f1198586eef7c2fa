#pragma once
// RewardedVideo: the desktop stand-in for a rewarded video advertisement, a full-screen overlay
// with a countdown and a close button. When the countdown ends it calls "OnReward" by name on
// its listener and removes itself; closing it early (its button or the back key) earns nothing
// and says so in a toast. Hooks: onFrame.

#include "engine/core/component.h"

namespace zd {

class Scene;
class Text;

class RewardedVideo : public Component {
 public:
  static constexpr float kSeconds = 5.0f;  // length of the 'video'

  float secondsLeft = kSeconds;  // real (unscaled) seconds still to play
  Ref<Component> listener;       // receives OnReward
  Ref<Text> countdown;

  void fields(FieldVisitor& v) override;
  void onFrame() override;
  void Close();

  // Builds the overlay as a new root of `scene`.
  static RewardedVideo& show(Scene& scene, Ref<Component> listener);
};

void registerRewardedVideo();

}  // namespace zd
