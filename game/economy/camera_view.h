#pragma once
// Cameraview: a slider that sets the camera's vertical field of view in degrees. The slider is
// the one on the own object, taken at the first frame; its onValueChanged binding calls
// Updateview. The view is not stored: each scene starts with the camera's own value.
// Hook: onFirstFrame.

#include "engine/core/component.h"
#include "engine/render/camera.h"
#include "engine/ui/slider.h"

namespace zd {

class Cameraview : public Component {
 public:
  Ref<Camera> cam;
  Ref<Slider> slider;

  void fields(FieldVisitor& v) override;
  void onFirstFrame() override;

  void Updateview();
};

}  // namespace zd
