/*
 * Flattens the scene's entity tree into a list of elements in draw order and routes pointer
 * presses by that same list. hitTest reads it backwards, so what is drawn last is hit first, and
 * handlerFor climbs from the hit to the entity that reacts. pointerDown stores a Press under its
 * pointer id, pointerMove updates the position in it, and pointerUp takes it out before calling
 * any handler. The list is built anew for each query by position, so a release is judged by the
 * layout of that moment.
 */
#include "engine/ui/ui_system.h"

#include <algorithm>
#include <cmath>

#include "engine/core/scene.h"
#include "engine/core/type_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/joystick.h"
#include "engine/ui/pointer_drag_handler.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_layout.h"
#include "engine/ui/world_ui_cover.h"

namespace zd {

namespace {

template <typename T>
const T* enabledComponent(const Entity& e) {
  const T* c = e.getComponent<T>();
  return c && c->enabled() ? c : nullptr;
}

bool takesClicks(const Component& c) { return c.type().hasHook(HookBit::PointerClick); }
bool takesDrags(const Component& c) { return dynamic_cast<const PointerDragHandler*>(&c) != nullptr; }

bool catchesPointers(const Entity& e) {
  for (const auto& c : e.components()) {
    if (!c->enabled()) continue;
    if (auto* image = dynamic_cast<const Image*>(c.get()); image && image->raycastTarget) return true;
    if (takesClicks(*c) || takesDrags(*c)) return true;
  }
  return false;
}

// Unlike catchesPointers, this leaves images out: an image can stop a press but does not react to
// one.
bool hasHandler(const Entity& e) {
  for (const auto& c : e.components())
    if (c->enabled() && (takesClicks(*c) || takesDrags(*c))) return true;
  return false;
}

bool live(const Entity& e) { return e.activeInHierarchy() && !e.isDestroying(); }

// A button or toggle on `e` that does not take clicks now.
bool disabledControl(const Entity& e) {
  // Looked up with getComponent because a switched-off control must count here; enabledComponent
  // would hide it.
  if (const Button* b = e.getComponent<Button>(); b && (!b->enabled() || !b->interactable)) return true;
  if (const Toggle* t = e.getComponent<Toggle>(); t && (!t->enabled() || !t->interactable)) return true;
  return false;
}

UiElement makeElement(Entity& e, const RectTransform* rt, const UiFrame& frame, bool disabled) {
  UiElement el;
  el.disabled = disabled;
  el.entity = &e;
  el.rectTransform = rt;
  el.frame = frame;
  // The first two columns are the local axes as they appear on screen, so their lengths are the
  // scale and the first one's angle is the rotation. Example: a first column of (0, 2) gives scale
  // 2 and 90 degrees. With scale 2, pivot (100, 50) and local.min (-10, -5), screenRect.min is
  // (80, 40).
  const glm::vec2 ex(frame.toScreen[0]);
  const glm::vec2 ey(frame.toScreen[1]);
  const glm::vec2 scale(glm::length(ex), glm::length(ey));
  el.screenPivot = glm::vec2(frame.toScreen[2]);
  el.rotation = glm::degrees(std::atan2(ex.y, ex.x));
  el.screenRect = {el.screenPivot + frame.local.min * scale, frame.local.size * scale};
  el.pixelScale = scale.y;
  el.image = enabledComponent<Image>(e);
  el.text = enabledComponent<Text>(e);
  el.slider = enabledComponent<Slider>(e);
  el.toggle = enabledComponent<Toggle>(e);
  el.joystick = enabledComponent<Joystick>(e);
  return el;
}

// Appends `e` and its subtree in draw order. `parent` is the frame to lay out in, null outside a canvas.
void collect(Entity& e, const UiFrame* parent, std::vector<UiElement>& out, bool disabled = false) {
  if (!live(e)) return;
  disabled = disabled || disabledControl(e);
  UiFrame frame;
  // An entity that adds no element passes its parent's frame on, so its children are laid out as
  // if it were not there. Outside a canvas that frame is null, and rectangles are skipped until an
  // enabled canvas further down starts a frame of its own.
  const UiFrame* inner = parent;
  if (const Canvas* canvas = enabledComponent<Canvas>(e)) {
    frame = canvas->frame();
    out.push_back(makeElement(e, nullptr, frame, disabled));
    inner = &frame;
  } else if (const RectTransform* rt = e.getComponent<RectTransform>(); rt && parent) {
    frame = childFrame(*parent, *rt);
    out.push_back(makeElement(e, rt, frame, disabled));
    inner = &frame;
  }
  for (Entity* child : e.transform().children()) collect(*child, inner, out, disabled);
}

// Refs to the live, enabled components of `e` that `want` accepts, taken before any is called.
template <typename Pred>
std::vector<Ref<Component>> componentsOf(const Entity& e, Pred want) {
  // Refs, because one handler may destroy the components still waiting in the list; the callers
  // test each ref again just before the call.
  std::vector<Ref<Component>> out;
  for (const auto& c : e.components())
    if (c->isActiveAndEnabled() && want(*c)) out.emplace_back(c.get());
  return out;
}

bool drawsSomething(const UiElement& el) { return el.image || el.text || el.slider || el.toggle || el.joystick; }

// Appends the world canvases of `inWorld` (each a canvas followed by its subtree) whose drawn
// elements keep clear of every cover.
void appendUncovered(const std::vector<UiElement>& inWorld, const std::vector<UiRect>& covers,
                     std::vector<UiElement>& out) {
  auto begin = inWorld.begin();
  while (begin != inWorld.end()) {
    // Only canvas elements have a null rectTransform, so the next one ends this group. A list of
    // canvas, bar, canvas, bar is judged as two groups, each kept or dropped whole.
    auto end = std::find_if(begin + 1, inWorld.end(), [](const UiElement& el) { return !el.rectTransform; });
    const bool covered = std::any_of(begin, end, [&](const UiElement& el) {
      return drawsSomething(el) &&
             std::any_of(covers.begin(), covers.end(), [&](const UiRect& c) { return el.screenRect.overlaps(c); });
    });
    if (!covered) out.insert(out.end(), begin, end);
    begin = end;
  }
}

}  // namespace

std::vector<UiElement> UiSystem::elements() const {
  // Canvases inside objects of the world (health bars) first, so the scene's own screens draw
  // over them and take pointers before them; those under a panel that covers them not at all.
  const std::vector<UiElement> onScreen = screenElements();
  // The mark counts only on an element with a RectTransform; on a canvas itself it has no effect.
  std::vector<UiRect> covers;
  for (const UiElement& el : onScreen)
    if (el.rectTransform && enabledComponent<WorldUiCover>(*el.entity)) covers.push_back(el.screenRect);
  std::vector<UiElement> out, inWorld;
  for (Entity* root : scene_.roots()) {
    // Root canvases are already in onScreen. The test is the same as in screenElements and ignores
    // whether the canvas is enabled, so each root falls into exactly one of the two parts.
    if (root->getComponent<Canvas>()) continue;
    inWorld.clear();
    collect(*root, nullptr, inWorld);
    appendUncovered(inWorld, covers, out);
  }
  out.insert(out.end(), onScreen.begin(), onScreen.end());
  return out;
}

std::vector<UiElement> UiSystem::screenElements() const {
  std::vector<UiElement> out;
  for (Entity* root : scene_.roots())
    if (root->getComponent<Canvas>()) collect(*root, nullptr, out);
  return out;
}

Entity* UiSystem::hitTest(glm::vec2 position) const { return hitTest(elements(), position); }

// The point is tested in the element's local space, so a rotated element is hit by its true shape
// and not by screenRect.
Entity* UiSystem::hitTest(const std::vector<UiElement>& drawn, glm::vec2 position) {
  for (auto it = drawn.rbegin(); it != drawn.rend(); ++it)
    if (catchesPointers(*it->entity) && it->frame.containsScreenPoint(position)) return it->entity;
  return nullptr;
}

Entity* UiSystem::handlerFor(Entity* hit) const {
  for (Entity* e = hit; e; e = e->parent()) {
    // Checked before the canvas test below, so a handler on the canvas entity itself is still
    // found.
    if (hasHandler(*e)) return e;
    if (e->getComponent<Canvas>()) break;  // presses do not leave their canvas
  }
  return nullptr;
}

void UiSystem::pointerDown(int pointerId, glm::vec2 position) {
  // The old press ends at its last known position and can still count as a click there.
  if (presses_.contains(pointerId)) pointerUp(pointerId, presses_[pointerId].event.position);
  Press press;
  press.event = {pointerId, position, position};
  Entity* handler = handlerFor(hitTest(position));
  if (handler) {
    press.handler = handler;
    press.dragged = componentsOf(*handler, takesDrags);
  }
  // Stored before the handlers run, so one that calls back into this system finds the press. A
  // press without a handler is stored too, and its release then does nothing.
  presses_[pointerId] = press;
  for (const Ref<Component>& c : press.dragged)
    if (c && c->isActiveAndEnabled()) dynamic_cast<PointerDragHandler&>(*c).onPointerDown(press.event);
}

void UiSystem::pointerMove(int pointerId, glm::vec2 position) {
  auto it = presses_.find(pointerId);
  if (it == presses_.end()) return;  // a mouse moving with no button down
  it->second.event.position = position;
  // Worked from a copy, since a handler may release this pointer and erase the entry that `it`
  // refers to.
  const Press press = it->second;
  for (const Ref<Component>& c : press.dragged)
    if (c && c->isActiveAndEnabled()) dynamic_cast<PointerDragHandler&>(*c).onPointerDrag(press.event);
}

void UiSystem::pointerUp(int pointerId, glm::vec2 position) {
  auto it = presses_.find(pointerId);
  if (it == presses_.end()) return;
  // Taken out of the map first, so a handler that releases the same pointer again finds nothing
  // and cannot end the press twice.
  Press press = std::move(it->second);
  presses_.erase(it);
  press.event.position = position;
  // Released even when disabled meanwhile, so a stick lets go.
  for (const Ref<Component>& c : press.dragged)
    if (c) dynamic_cast<PointerDragHandler&>(*c).onPointerUp(press.event);
  Entity* handler = press.handler.get();
  // Runs after the drag handlers, which may have changed the scene. Leaving a button and coming
  // back before the release still clicks it; releasing over another handler does not.
  if (!handler || !live(*handler) || handlerFor(hitTest(position)) != handler) return;
  for (const Ref<Component>& c : componentsOf(*handler, takesClicks))
    if (c && c->isActiveAndEnabled()) c->onPointerClick(press.event);
}

void UiSystem::click(int pointerId, glm::vec2 position) {
  pointerDown(pointerId, position);
  pointerUp(pointerId, position);
}

void UiSystem::releaseAll() {
  // Starts from begin() each time because pointerUp erases the entry and its handlers may change
  // the map further.
  while (!presses_.empty()) {
    auto it = presses_.begin();
    pointerUp(it->first, it->second.event.position);
  }
}

}  // namespace zd
