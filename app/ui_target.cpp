#include "app/ui_target.h"

#include <algorithm>
#include <vector>

#include "app/message_text.h"
#include "engine/core/entity.h"
#include "engine/core/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/joystick.h"
#include "engine/ui/ui_system.h"

namespace zd {

namespace {

// "/a/b" must match the whole path; "a/b" the last segments of it.
bool nameMatches(const std::string& path, const std::string& name) {
  if (name.empty()) return false;
  if (name.front() == '/') return path == name;
  if (path.size() < name.size() + 1) return false;
  return path.compare(path.size() - name.size(), name.size(), name) == 0 && path[path.size() - name.size() - 1] == '/';
}

void collectNamed(Entity& e, const std::string& name, std::vector<Entity*>& out) {
  if (nameMatches(e.path(), name)) out.push_back(&e);
  for (Entity* child : e.transform().children()) collectNamed(*child, name, out);
}

bool onScreen(const UiElement& el) {
  const glm::vec2 c = el.frame.toScreenPoint(el.frame.local.centre());
  const glm::vec2 screen = Canvas::screenSize();
  return c.x >= 0 && c.y >= 0 && c.x <= screen.x && c.y <= screen.y;
}

bool isAncestorOf(const Entity* ancestor, const Entity* e) {
  for (; e; e = e->parent())
    if (e == ancestor) return true;
  return false;
}

UiTarget targetOf(const UiElement& el) {
  return {el.entity, el.frame.toScreenPoint(el.frame.local.centre()), el.screenRect.size};
}

// A press at the target's centre lands on it, on a child or on an element above it. `drawn` is
// what the press is tested against first: the scene's screens draw over the canvases of world
// objects, so a hit among them is the hit; only a miss there needs the whole UI.
bool reachable(Scene& scene, const std::vector<UiElement>& drawn, const UiTarget& target, std::string& error) {
  const Entity* hit = UiSystem::hitTest(drawn, target.centre);
  if (!hit) hit = scene.system<UiSystem>().hitTest(target.centre);
  if (!hit) {
    error = quoted(target.entity->path()) + " takes no pointer input";
    return false;
  }
  if (!isAncestorOf(target.entity, hit) && !isAncestorOf(hit, target.entity)) {
    error = quoted(target.entity->path()) + " is covered by " + quoted(hit->path());
    return false;
  }
  return true;
}

const UiElement* drawnElementOf(const std::vector<UiElement>& drawn, const Entity& entity) {
  for (const UiElement& el : drawn)
    if (el.entity == &entity && el.rectTransform && onScreen(el)) return &el;
  return nullptr;
}

const UiElement* firstJoystick(const std::vector<UiElement>& drawn) {
  for (const UiElement& el : drawn)
    if (el.joystick) return &el;
  return nullptr;
}

}  // namespace

std::optional<UiTarget> findUiTarget(Scene& scene, const std::string& name, std::string& error) {
  std::vector<Entity*> named;
  for (Entity* root : scene.roots()) collectNamed(*root, name, named);
  if (named.empty()) {
    error = "no element named " + quoted(name) + " in scene " + quoted(scene.name());
    return std::nullopt;
  }
  std::vector<UiTarget> drawn;
  for (const UiElement& el : scene.system<UiSystem>().elements()) {
    bool wanted = false;
    for (Entity* e : named) wanted = wanted || e == el.entity;
    if (!wanted || !el.rectTransform || !onScreen(el)) continue;
    drawn.push_back(targetOf(el));
  }
  if (drawn.empty()) {
    error = quoted(named.front()->path()) + " is not visible (hidden, or off the screen)";
    return std::nullopt;
  }
  if (drawn.size() > 1) {
    error = quoted(name) + " names " + std::to_string(drawn.size()) + " visible elements (" + drawn[0].entity->path() +
            ", " + drawn[1].entity->path() + (drawn.size() > 2 ? ", ..." : "") + "): give more of the path";
    return std::nullopt;
  }
  return drawn.front();
}

std::optional<UiTarget> findClickTarget(Scene& scene, const std::string& name, std::string& error) {
  auto target = findUiTarget(scene, name, error);
  if (!target || !reachable(scene, {}, *target, error)) return std::nullopt;
  return target;
}

// Elements of the scene's screens are found without laying out the canvases of world objects
// (a health bar over each monster); those are looked through only when the screens lack it.
std::optional<UiTarget> findClickTarget(Scene& scene, const Entity& entity, std::string& error) {
  UiSystem& ui = scene.system<UiSystem>();
  std::vector<UiElement> drawn = ui.screenElements();
  const UiElement* el = drawnElementOf(drawn, entity);
  if (!el) {
    drawn = ui.elements();
    el = drawnElementOf(drawn, entity);
  }
  if (!el) {
    error = quoted(entity.path()) + " is not visible (hidden, or off the screen)";
    return std::nullopt;
  }
  const UiTarget target = targetOf(*el);
  if (!reachable(scene, drawn, target, error)) return std::nullopt;
  return target;
}

// A stick on the scene's screens comes first; the whole UI is looked through when they have none.
std::optional<StickTarget> findJoystickTarget(Scene& scene, std::string& error) {
  UiSystem& ui = scene.system<UiSystem>();
  std::vector<UiElement> drawn = ui.screenElements();
  const UiElement* el = firstJoystick(drawn);
  if (!el) {
    drawn = ui.elements();
    el = firstJoystick(drawn);
  }
  if (!el) {
    error = "no joystick on the screen of scene " + quoted(scene.name());
    return std::nullopt;
  }
  const UiElement* stick = drawnElementOf(drawn, *el->entity);
  std::string why = quoted(el->entity->path()) + " is not visible (hidden, or off the screen)";
  const std::optional<UiTarget> target = stick ? std::optional(targetOf(*stick)) : std::nullopt;
  if (!target || !reachable(scene, drawn, *target, why)) {
    error = "the joystick cannot be reached: " + why;
    return std::nullopt;
  }
  const float radius = 0.5f * std::min(el->screenRect.size.x, el->screenRect.size.y) * el->joystick->handleRange;
  return StickTarget{el->entity, target->centre, radius};
}

}  // namespace zd
