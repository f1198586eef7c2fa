/*
 * Counts the battle's seconds and moves the sun at a separate pace. tick feeds the same dt to both
 * accumulators. Past kFadeAfterSecond it sets isintensity, which lets tyRotite dim the light;
 * reachEndState finally clears istyrotite, and tick then stops calling tyRotite.
 */
#include "game/field/battle_clock.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/entity.h"
#include "engine/render/light.h"
#include "game/events/battle_events.h"

namespace zd {

void Timebar::fields(FieldVisitor& v) {
  field(v, "timebar", timebar);
  field(v, "Gameduration", Gameduration);
  field(v, "taiy", taiy, kRequired);
  field(v, "shuj", shuj);
  field(v, "finish胜利", finish胜利, kRequired);
  field(v, "times", times);
  field(v, "timesRotate", timesRotate);
  field(v, "ccrotite", ccrotite);
  field(v, "istyrotite", istyrotite);
  field(v, "isintensity", isintensity);
}

void Timebar::onFirstFrame() {
  Currentduration = 0.0f;
  timebar = entity().getComponent<Slider>();
  if (timebar) timebar->maxValue = Gameduration;
}

void Timebar::tick(float dt) {
  times += dt;
  // One frame counts one second at most: a frame of 2.5 s adds 1 to Currentduration, not 2.
  if (times >= 1.0f) {
    Currentduration += 1.0f;
    if (timebar) timebar->setValue(Currentduration);
    if (Currentduration >= kVictorySecond) {
      if (finish胜利) finish胜利->setActive(true);
      if (!won_.value) {
        won_.value = true;
        BattleEvents::of(scene()).battleEnded.raise(BattleResult::Victory);
      }
    } else if (Currentduration > kFadeAfterSecond && istyrotite) {
      isintensity = true;
    }
    times = 0.0f;  // the remainder beyond the second is dropped
  }
  if (istyrotite) tyRotite(dt);
}

void Timebar::tyRotite(float dt) {
  timesRotate += dt;
  if (timesRotate < kSunStepSeconds) return;
  if (taiy) {
    Transform& sun = taiy->transform();
    sun.localRotation = sun.localRotation * glm::angleAxis(glm::radians(kSunStepDegrees), glm::vec3(1, 0, 0));
  }
  // From the default 180 it takes about 400 steps to reach 140, which turn the sun by about 36
  // degrees.
  ccrotite -= kSunCounterStep;
  // Until the counter is down to 140 the sun turns on every frame: the accumulator stays full.
  if (ccrotite > kSunFastUntil) return;
  timesRotate = 0.0f;
  if (!isintensity) return;
  Light* light = taiy ? taiy->getComponent<Light>() : nullptr;
  // An intensity of 1.15 falls to about 0.75 in four steps, and the fifth sets the end state. With
  // no light, the first step allowed to fade sets it.
  if (light && light->intensity > kEndIntensity) {
    light->intensity -= kIntensityStep;
  } else {
    reachEndState();
  }
}

void Timebar::reachEndState() {
  if (shuj) shuj->setActive(true);
  if (taiy) {
    taiy->transform().setEulerAngles({90.0f, -30.0f, 0.0f});
    if (Light* light = taiy->getComponent<Light>()) light->shadows = false;
  }
  istyrotite = false;
}

}  // namespace zd
