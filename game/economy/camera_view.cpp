#include "game/economy/camera_view.h"

#include "engine/core/entity.h"

namespace zd {

void Cameraview::fields(FieldVisitor& v) {
  field(v, "cam", cam, kRequired);
  field(v, "slider", slider);
}

void Cameraview::onFirstFrame() { slider = entity().getComponent<Slider>(); }

void Cameraview::Updateview() {
  // A change before the first frame still finds the slider.
  if (!slider) slider = entity().getComponent<Slider>();
  if (cam && slider) cam->fieldOfView = slider->value();
}

}  // namespace zd
