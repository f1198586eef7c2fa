#pragma once
// MonstterExTextTx: title texts whose colours run through the hue circle, one step at a time.
// One timer serves every text: each text visited adds the frame's delta, and the text at which
// it passes 0.1 s takes the next hue, so the texts change colour one after another.
// Hooks: onFrame.

#include <glm/glm.hpp>
#include <vector>

#include "engine/core/component.h"

namespace zd {

class Text;

class MonstterExTextTx : public Component {
 public:
  static constexpr float kStepSeconds = 0.1f;
  static constexpr float kHueStep = 0.01f;

  float s = 0.0f;            // seconds gathered since the last hue step
  float h = 0.01f;           // the current hue, 0 to 1
  std::vector<Ref<Text>> t;  // the texts to colour, set in the scene
  // The colours' saturation and value: the scene picks them so that every hue reads on the
  // background behind the texts.
  float saturation = 0.9f;
  float value = 0.9f;

  void fields(FieldVisitor& v) override;
  void onFrame() override { GradientEffects(); }
  void GradientEffects();
};

// The colour of hue `h` (0 to 1) at saturation `s` and value `v`, full opacity.
glm::vec4 hsvColour(float h, float s, float v);

}  // namespace zd
