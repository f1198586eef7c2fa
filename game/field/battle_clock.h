#pragma once
// Timebar: the battle clock. It counts whole seconds of play from 0 in the static
// Currentduration (which the spawn director and the box spawner read), shows them on its slider,
// turns the sun step by step, dims it late in the battle to a fixed end state, and from 360 s on
// shows the victory object every second; the first of those seconds raises
// BattleEvents::battleEnded with a victory. Nothing here ends a battle in defeat.
// Hooks: onFirstFrame (start), onFrame (tick).

#include "engine/core/component.h"
#include "engine/core/fresh_on_copy.h"
#include "engine/core/time.h"
#include "engine/ui/slider.h"

namespace zd {

class Timebar : public Component {
 public:
  static constexpr float kVictorySecond = 360.0f;  // fixed, whatever Gameduration says
  static constexpr float kFadeAfterSecond = 270.0f;
  static constexpr float kSunStepSeconds = 0.2f;
  static constexpr float kSunStepDegrees = -0.09f;  // about the sun's own x axis
  static constexpr float kSunCounterStep = 0.1f;
  static constexpr float kSunFastUntil = 140.0f;  // counter value that ends the per-frame turning
  static constexpr float kIntensityStep = 0.1f;
  static constexpr float kEndIntensity = 0.8f;  // at or below it the light reaches its end state

  // Whole seconds counted in this battle; process-wide, reset by the next battle's clock.
  static inline float Currentduration = 0.0f;

  Ref<Slider> timebar;          // the clock's slider, the one on the clock's own object
  float Gameduration = 360.0f;  // the slider's maximum
  Ref<Entity> taiy;             // the sun: an object with a Light
  Ref<Entity> shuj;             // shown when the light reaches its end state
  Ref<Entity> finish胜利;       // the victory object
  float times = 0.0f;           // seconds towards the next whole second
  float timesRotate = 0.0f;     // seconds towards the next sun step
  float ccrotite = 180.0f;      // the sun counter
  bool istyrotite = true;       // the sun is still moving
  bool isintensity = false;     // the light may fade

  void fields(FieldVisitor& v) override;
  void onFirstFrame() override;
  void onFrame() override { tick(Time::delta()); }

  // One frame of `dt` seconds (the frame's delta; tests drive long frames through it).
  void tick(float dt);
  // The sun step for a frame of `dt` seconds, run by the tick while the sun moves.
  void tyRotite(float dt);

 private:
  void reachEndState();

  FreshOnCopy<bool> won_;  // the victory was raised
};

}  // namespace zd
