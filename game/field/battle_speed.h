#pragma once
// BattleSpeed: the battle's pause and fast-forward controls. Pause stops play (time scale 0) and
// shows the pause panel; Resume hides it and plays on at the chosen speed; the fast-forward
// toggle plays at twice the speed. Losing focus pauses the battle, and the player resumes it
// from the panel. Under the results the field is frozen: play stops and the pause and
// fast-forward controls are hidden until the battle plays on. However the battle is left (a scene
// button, the results, quitting), the time scale goes back to 1, so neither carries into the next
// scene. Hooks: onFirstFrame, onPause, onDestroy.

#include "engine/core/component.h"
#include "engine/ui/text.h"

namespace zd {

class BattleSpeed : public Component {
 public:
  static constexpr float kFastScale = 2.0f;

  Ref<Entity> pausePanel;       // shown while paused
  Ref<Text> speedLabel;         // shows the speed the battle plays at: "x1" or "x2"
  Ref<Entity> pauseButton;      // hidden while frozen
  Ref<Entity> fastForwardButton;
  bool fastForward = false;     // play at twice the speed
  bool paused = false;
  bool frozen = false;          // the results show over the field

  void fields(FieldVisitor& v) override {
    field(v, "pausePanel", pausePanel, kRequired);
    field(v, "speedLabel", speedLabel);
    field(v, "pauseButton", pauseButton);
    field(v, "fastForwardButton", fastForwardButton);
    field(v, "fastForward", fastForward);
    field(v, "paused", paused);
    field(v, "frozen", frozen);
  }
  void onFirstFrame() override { apply(); }
  void onPause(bool applicationPaused) override;
  void onDestroy() override;

  void Pause();
  void Resume();
  // Switches fast-forward on or off (the fast-forward button).
  void FastForward();
  // Stops the field under the results; Thaw plays on at the chosen speed.
  void Freeze();
  void Thaw();

 private:
  void apply();
};

}  // namespace zd
