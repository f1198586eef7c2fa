#pragma once
// A区_destroy特效: the dissolve effect. At its first frame it takes the material of its object's
// renderer and switches itself off; once another component switches it on (a monster's or a
// building's death), it raises the material's "_Cutoff" by 0.1 every tick of just over 0.1 s
// and destroys the whole object after the tenth tick. Hooks: onFirstFrame, onFixedStep.

#include "engine/core/component.h"
#include "engine/render/mesh_renderer.h"

namespace zd {

class A区_destroy特效 : public Component {
 public:
  static constexpr float kTickSeconds = 0.1f;
  static constexpr float kTickCutoff = 0.1f;

  Ref<MeshRenderer> material;  // the renderer whose own material instance is dissolved
  float DeathValue = 0.0f;     // the cut-off reached so far
  float times = 0.0f;          // seconds towards the next tick

  void fields(FieldVisitor& v) override {
    field(v, "material", material);
    field(v, "DeathValue", DeathValue);
    field(v, "times", times);
  }
  void onFirstFrame() override;
  void onFixedStep() override;

  // Writes DeathValue to the material's "_Cutoff".
  void Death特效();
};

}  // namespace zd
