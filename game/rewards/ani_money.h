#pragma once
// AniMoney: a reward label (a text with an icon) that holds still for a moment, then rises while
// fading out, and finally hides itself and returns to where it started, ready to be shown again.
// Hooks: onFirstFrame (records the start), onFixedStep.

#include <glm/glm.hpp>

#include "engine/core/component.h"

namespace zd {

class Image;
class RectTransform;
class Text;

class AniMoney : public Component {
 public:
  static constexpr float kStepSeconds = 0.08f;  // a step needs more than this gathered
  static constexpr float kHoldSteps = 25.0f;
  static constexpr float kRise = 1.5f;   // local y per rise step
  static constexpr float kFade = 0.04f;  // opacity per rise step

  float times = 0.0f;   // seconds gathered since the last step
  glm::vec3 pos{0.0f};  // local position at start-up, where every run begins
  Ref<RectTransform> moneypos;
  Ref<Text> text;       // on this object
  Ref<Image> image;     // the icon: the first image on this object or below
  float timess = 0.0f;  // hold steps taken

  void fields(FieldVisitor& v) override;
  void onFirstFrame() override;
  void onFixedStep() override;
};

}  // namespace zd
