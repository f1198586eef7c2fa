#pragma once
// A label drawn over a dark copy of itself, down and to the right, so that it reads over snow,
// grass and a blast alike: the copy is the label's parent (drawn first), the label its child.

#include <string>

#include <glm/glm.hpp>

#include "engine/core/ref.h"
#include "engine/ui/text.h"

namespace zd {

class Entity;
class Scene;

struct ShadowedText {
  Ref<Text> text;    // the label
  Ref<Text> shadow;  // its dark copy, on the entity that places both

  void setText(const std::string& s);
  void setColour(const glm::vec4& colour);  // the label's; the copy keeps its dark, at the same alpha
};

// Makes the pair under `parent`: an element `size` reference pixels wide and high.
ShadowedText makeShadowedText(Scene& scene, Entity& parent, const std::string& name, glm::vec2 size, int fontSize,
                              TextAlignment alignment);

}  // namespace zd
