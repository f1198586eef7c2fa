#pragma once
// A running scene with the UI types registered, a 1920x1080 screen and helpers that build
// canvases and elements in code. Probe records the calls that bindings make.

#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/core/scene.h"
#include "engine/core/type_registry.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/ui_types.h"
#include "tests/support/scene_fixture.h"

namespace zd::test {

// A game component with methods callable by name; it also takes pointer clicks.
class Probe : public Component {
 public:
  std::vector<std::string> calls;
  std::vector<PointerEvent> clicks;

  void Ping() { calls.push_back("Ping"); }
  void Count(int n) { calls.push_back("Count " + std::to_string(n)); }
  void Amount(float f) { calls.push_back("Amount " + Log::format("{0}", f)); }
  void Say(const std::string& s) { calls.push_back("Say " + s); }
  void Pick(Entity* e) { calls.push_back("Pick " + (e ? e->name : std::string("null"))); }
  void onPointerClick(const PointerEvent& event) override { clicks.push_back(event); }
};

struct Layout {
  glm::vec2 anchorMin{0.5f};
  glm::vec2 anchorMax{0.5f};
  glm::vec2 pivot{0.5f};
  glm::vec2 position{0.0f};
  glm::vec2 sizeDelta{100.0f};
};

class UiTest : public SceneTest {
 protected:
  UiTest() {
    registerUiTypes();
    TypeRegistry::instance()
        .component<Probe>("Probe")
        .method("Ping", &Probe::Ping)
        .method("Count", &Probe::Count)
        .method("Amount", &Probe::Amount)
        .method("Say", &Probe::Say)
        .method("Pick", &Probe::Pick);
    Canvas::setScreenSize({1920.0f, 1080.0f});
    Input::releaseAll();
    newScene();
  }
  ~UiTest() override { Canvas::setScreenSize(Canvas::kDefaultReference); }

  Entity& canvas(const std::string& name = "Canvas") {
    Entity& e = scene().createEntity(name);
    e.addComponent<Canvas>();
    return e;
  }
  Entity& element(const std::string& name, Entity& parent, const Layout& l = {}) {
    Entity& e = scene().createEntity(name, &parent);
    auto& rt = e.addComponent<RectTransform>();
    rt.anchorMin = l.anchorMin;
    rt.anchorMax = l.anchorMax;
    rt.pivot = l.pivot;
    rt.anchoredPosition = l.position;
    rt.sizeDelta = l.sizeDelta;
    return e;
  }
  UiSystem& ui() { return scene().system<UiSystem>(); }
  // The screen point at the centre of an element's rectangle.
  static glm::vec2 centreOf(const Entity& e) {
    const UiFrame f = e.getComponent<RectTransform>()->frame();
    return f.toScreenPoint(f.local.centre());
  }
};

}  // namespace zd::test
