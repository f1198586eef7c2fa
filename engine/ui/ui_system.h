#pragma once
// UiSystem: the UI of one scene (scene.system<UiSystem>()): pointer dispatch and the layout that
// the renderer draws from.
//
// Pointer dispatch. Positions are screen pixels from the bottom-left corner, y up. A press goes
// to the topmost element under the pointer (drawn last: a later sibling or a deeper child) that
// catches pointers: an entity with a RectTransform and an enabled Image with raycastTarget, an
// enabled control (Button, Toggle, Slider, Joystick) or an enabled component that overrides
// onPointerClick. Inactive entities and disabled components take no part. From that entity the
// press climbs to the nearest entity (itself first) with a handler: a drag control or a
// pointer-click component; one without a handler still swallows the press. A release on the
// same handler entity as the press is a click: every enabled onPointerClick on it is called.
// Each pointer id is tracked on its own, so a joystick and a button work at once.
//
// Layout query. elements() lists every drawn element of the scene's canvases in draw order: the
// canvases inside objects of the world first, less those that a WorldUiCover panel covers, then
// the scene's own screens (its root canvases).
// Control visuals are rectangles in the element's local space (Slider::fillRect/handleRect,
// Joystick::handlePosition/handleRadius of frame.local); UiFrame{frame.toScreen, r} maps one to
// the screen like the element itself. Text runs: Text::runs(); font pixels = fontSize * pixelScale.
// The pointers in an element stay valid until the scene changes its entities (at the latest the
// end of the frame); read them within the call that got them.

#include <glm/glm.hpp>
#include <map>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/scene_system.h"
#include "engine/ui/pointer_event.h"
#include "engine/ui/ui_rect.h"

namespace zd {

class Scene;
class Entity;
class Component;
class RectTransform;
class Text;
class Image;
class Slider;
class Toggle;
class Joystick;

struct UiElement {
  Entity* entity = nullptr;
  const RectTransform* rectTransform = nullptr;  // null for a canvas root
  UiFrame frame;                                 // local rectangle and its map to the screen
  UiRect screenRect;                             // the rectangle in screen pixels before rotation
  glm::vec2 screenPivot{0.0f};                   // screen point that rotation turns about
  float rotation = 0.0f;                         // accumulated degrees, counter-clockwise
  float pixelScale = 1.0f;                       // screen pixels per reference pixel (font sizes)
  bool disabled = false;  // on or under a button or toggle that is switched off or not interactable
  // The visuals on the entity, each null when absent or disabled.
  const Image* image = nullptr;
  const Text* text = nullptr;
  const Slider* slider = nullptr;
  const Toggle* toggle = nullptr;
  const Joystick* joystick = nullptr;
};

class UiSystem : public SceneSystem {
 public:
  explicit UiSystem(Scene& scene) : scene_(scene) {}

  // Pointer input from the window layer (or a test). A press of an id already down releases it first.
  void pointerDown(int pointerId, glm::vec2 position);
  void pointerMove(int pointerId, glm::vec2 position);
  void pointerUp(int pointerId, glm::vec2 position);
  // Press and release at one point.
  void click(int pointerId, glm::vec2 position);
  // Releases every pointer still down (focus lost), at its last position.
  void releaseAll();

  // The entity that would take a press at `position` (before climbing to a handler), or null.
  Entity* hitTest(glm::vec2 position) const;
  std::vector<UiElement> elements() const;
  // The elements of the scene's own screens (its root canvases) only: the end of elements(),
  // which draws over the canvases inside objects of the world.
  std::vector<UiElement> screenElements() const;
  // hitTest among `drawn` (elements() or an end of it) alone.
  static Entity* hitTest(const std::vector<UiElement>& drawn, glm::vec2 position);

 private:
  struct Press {
    Ref<Entity> handler;
    std::vector<Ref<Component>> dragged;
    PointerEvent event;
  };
  Entity* handlerFor(Entity* hit) const;

  Scene& scene_;
  std::map<int, Press> presses_;
};

}  // namespace zd
