#pragma once
// PortraitLayout: a second placement for its element's RectTransform, used while the screen is
// taller than wide (a phone held upright), for layouts drawn for the landscape canvas that would
// run off a narrow one or into each other. The fields are the RectTransform's, all of them given
// (an absent one is the RectTransform default, not the landscape value). The RectTransform's own
// values when the element is created are the landscape placement; it is put back when the screen
// turns sideways again. For elements the game does not move itself: a move made in one
// orientation is lost when the screen turns. A turn of the screen shows in the next frame drawn
// (see PortraitSwitch).

#include <glm/glm.hpp>

#include "engine/ui/portrait_switch.h"

namespace zd {

class PortraitLayout : public PortraitSwitch {
 public:
  glm::vec2 anchorMin{0.5f};
  glm::vec2 anchorMax{0.5f};
  glm::vec2 pivot{0.5f};
  glm::vec2 anchoredPosition{0.0f};
  glm::vec2 sizeDelta{100.0f};
  glm::vec3 scale{1.0f};

  void fields(FieldVisitor& v) override;

 protected:
  bool captureLandscape() override;
  void show(bool portrait) override;

 private:
  struct Placement {
    glm::vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    glm::vec3 scale;
  };
  Placement landscape_{};
};

}  // namespace zd
