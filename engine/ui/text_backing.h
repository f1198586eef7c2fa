#pragma once
// TextBacking: the plate behind a label whose colours change (a rank title that turns from
// bronze to silver to gold). Each frame it gives the Image on its own entity whichever of its
// two colours, `light` or `dark`, keeps the worst-reading run of `label` most readable, and the
// label's own colour (the runs without markup) the other one.
// Hook: onFrame.

#include <glm/glm.hpp>

#include "engine/core/component.h"

namespace zd {

class Text;

class TextBacking : public Component {
 public:
  Ref<Text> label;
  glm::vec4 light{0.97f, 0.96f, 0.93f, 1.0f};
  glm::vec4 dark{0.0f, 0.0f, 0.0f, 1.0f};

  void fields(FieldVisitor& v) override {
    field(v, "label", label, kRequired);
    field(v, "light", light);
    field(v, "dark", dark);
  }
  void onFrame() override;
};

}  // namespace zd
