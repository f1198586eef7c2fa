#pragma once
// Finding the UI element a script or the autoplay player means, and where a pointer must go to
// reach it, as a player sees the screen.
//
// A name is "/Canvas/商店/确认" (a whole path from a root) or the end of a path ("确认",
// "购买/确认"); a bare end matches every entity whose path ends with those segments. Of the
// matches only the ones drawn now count (active, inside a canvas, on the screen); exactly one must
// remain. A target is reachable when a press at its centre lands on it, on one of its children or
// on an element above it in the tree (a label on its button), not on something drawn over it.

#include <optional>
#include <string>

#include <glm/glm.hpp>

namespace zd {

class Scene;
class Entity;

struct UiTarget {
  Entity* entity = nullptr;  // valid within the call that found it
  glm::vec2 centre{0.0f};    // screen pixels from the bottom-left
  glm::vec2 size{0.0f};      // screen pixels
};

// The one drawn element of that name, or nothing with `error` saying why: no such element,
// several drawn, or hidden / off the screen.
std::optional<UiTarget> findUiTarget(Scene& scene, const std::string& name, std::string& error);

// As findUiTarget, and a press at the centre must reach the element (not covered, takes input).
std::optional<UiTarget> findClickTarget(Scene& scene, const std::string& name, std::string& error);
// The same for an element already in hand, without looking it up by name.
std::optional<UiTarget> findClickTarget(Scene& scene, const Entity& entity, std::string& error);

// The scene's joystick (the first on its screens; the first anywhere in the UI when they have
// none): its centre and the screen distance of a full push; nothing, with `error` set, when there
// is none or a press cannot reach it.
struct StickTarget {
  Entity* entity = nullptr;  // the joystick's; valid within the call that found it
  glm::vec2 centre{0.0f};
  float radius = 0.0f;
};
std::optional<StickTarget> findJoystickTarget(Scene& scene, std::string& error);

}  // namespace zd
