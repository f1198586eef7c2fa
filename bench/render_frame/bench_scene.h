#pragma once
// The benchmark's battle-like scene, built in code: a lit ground with shadows, 100 walking
// capsule-bodied figures swinging their arms, a looping particle emitter that keeps about 50
// particles alive, and a full battle UI (top bar, item bar, clock, slider, toggle, joystick).

#include "engine/core/scene.h"

namespace zd::bench {

constexpr int kFigures = 100;

// Registers the benchmark's own component type; call once before building.
void registerBenchTypes();
void buildBattleScene(Scene& scene);

}  // namespace zd::bench
