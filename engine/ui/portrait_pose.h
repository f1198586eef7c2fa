#pragma once
// PortraitPose: a second local position and rotation for its entity while the screen is taller
// than wide (a phone held upright): a battle camera that stands higher and looks down more
// steeply there, so that the narrow picture takes in across what a landscape one shows. The
// entity's own local pose when it is created is the landscape pose, put back when the screen
// turns sideways (see PortraitSwitch). For objects the game does not move itself, such as a
// camera on a rig that the game moves: a move made in one orientation is lost when the screen
// turns.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/ui/portrait_switch.h"

namespace zd {

class PortraitPose : public PortraitSwitch {
 public:
  glm::vec3 position{0.0f};  // local, as a scene file's transform gives it
  glm::vec3 rotation{0.0f};  // local Euler degrees

  void fields(FieldVisitor& v) override {
    field(v, "position", position);
    field(v, "rotation", rotation);
  }

 protected:
  bool captureLandscape() override;
  void show(bool portrait) override;

 private:
  glm::vec3 landscapePosition_{0.0f};
  glm::quat landscapeRotation_{1.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace zd
