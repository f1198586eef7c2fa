#pragma once
// FadeAway: a dark red text that rises from a height of -80 in its parent's space while fading
// out, then hides itself and resets for the next showing. Hooks: onFirstFrame, onFixedStep.

#include "engine/core/component.h"

namespace zd {

class RectTransform;
class Text;

class FadeAway : public Component {
 public:
  static constexpr float kStartHeight = -80.0f;
  static constexpr float kStepSeconds = 0.1f;

  Ref<Text> away;             // on this object
  Ref<RectTransform> pos;     // on this object
  float posy = kStartHeight;  // the current height
  float fTime = 0.0f;         // seconds gathered since the last step
  float fade = 1.0f;          // the current opacity

  void fields(FieldVisitor& v) override;
  void onFirstFrame() override;
  void onFixedStep() override;
};

}  // namespace zd
