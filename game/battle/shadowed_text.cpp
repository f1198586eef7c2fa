/*
 * Builds a label and its dark copy as parent and child, and keeps their text and alpha in step.
 * Both references must be set before setText or setColour is called, as makeShadowedText leaves
 * them.
 */
#include "game/battle/shadowed_text.h"

#include "engine/core/entity.h"
#include "engine/core/scene.h"
#include "engine/ui/rect_transform.h"

namespace zd {

namespace {
constexpr glm::vec3 kShadow{0.1f, 0.07f, 0.05f};
constexpr glm::vec2 kShadowOffset{4.0f, -4.0f};  // reference pixels, down and right
}  // namespace

void ShadowedText::setText(const std::string& s) { text->text = shadow->text = s; }

void ShadowedText::setColour(const glm::vec4& colour) {
  text->color = colour;
  // Taking the label's alpha lets both fade together.
  shadow->color = glm::vec4(kShadow, colour.a);
}

ShadowedText makeShadowedText(Scene& scene, Entity& parent, const std::string& name, glm::vec2 size, int fontSize,
                              TextAlignment alignment) {
  Entity& back = scene.createEntity(name, &parent);
  back.addComponent<RectTransform>().sizeDelta = size;
  Text& shadow = back.addComponent<Text>();
  Entity& front = scene.createEntity("文字", &back);
  auto& frontRect = front.addComponent<RectTransform>();
  frontRect.sizeDelta = size;
  // The child is shifted up and left by (-4, 4), which leaves the copy down and right of it.
  frontRect.anchoredPosition = -kShadowOffset;
  Text& text = front.addComponent<Text>();
  for (Text* t : {&shadow, &text}) {
    t->fontSize = fontSize;
    t->alignment = alignment;
  }
  ShadowedText pair{&text, &shadow};
  // Gives the copy its dark colour from the start; the label keeps its default.
  pair.setColour(text.color);
  return pair;
}

}  // namespace zd
