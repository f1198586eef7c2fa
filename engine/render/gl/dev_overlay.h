#pragma once
// DevOverlay: the developer overlay of the windowed game, drawn with Dear ImGui over the finished
// picture. F1 shows and hides it (hidden at first). It shows the frame time (current, average of
// the last 120 frames, a plot), the simulated time and frame count, the active scene's entity
// tree and, for the selected entity, its transform and each component's reflected fields.
// Numbers, flags, texts and vectors are edited in place: an edit writes the member directly, so a
// component that copied a field elsewhere when it was created (a collider into physics) sees the
// new value only when it reads the field again.
//
// One overlay per process (ImGui has one context). Make it after the window's GL context exists
// and destroy it before the window; the headless run and screenshots never draw it.

#include <array>

#include "engine/core/entity.h"
#include "engine/core/ref.h"

union SDL_Event;

namespace zd {

class GlWindow;
class Runtime;
class Scene;
struct FieldRow;

class DevOverlay {
 public:
  static constexpr int kFrameHistory = 120;  // frames in the average and the plot

  explicit DevOverlay(GlWindow& window);
  ~DevOverlay();
  DevOverlay(const DevOverlay&) = delete;
  DevOverlay& operator=(const DevOverlay&) = delete;

  // Call for every event before the game sees it. True when the overlay took the event, which
  // then must not reach the game: F1 itself, and while the overlay is shown, pointer events over
  // it or while it holds the mouse, and key presses while it edits text. Key releases, focus and
  // quit events always go on to the game too.
  bool handleEvent(const SDL_Event& event);

  // Once per frame, after the scene is drawn and before the swap: records `frameSeconds` (real
  // time of the frame) and, when shown, draws the overlay into the bound framebuffer.
  void draw(Runtime& runtime, float frameSeconds);

  bool visible() const { return visible_; }

 private:
  void drawTimings(Runtime& runtime);
  void drawEntityTree(Scene& scene);
  void drawEntityNode(Entity& entity);
  void drawInspector();
  static void drawRow(FieldRow& row);

  bool visible_ = false;
  std::array<float, kFrameHistory> frameMs_{};  // ring buffer, oldest at next_ once full
  int next_ = 0;
  int recorded_ = 0;
  Ref<Entity> selected_;
};

}  // namespace zd
