#pragma once
// The headless run: the frame loop at a fixed delta with no window and no audio.

#include <ostream>

#include "app/command_line.h"
#include "app/game_setup.h"

namespace zd {

constexpr double kHeadlessFrameDelta = 1.0 / 60.0;
constexpr double kHeadlessDefaultSeconds = 10.0;

// Runs the scene and prints a one-line summary to `out`; returns the process exit code: 1 with a
// line saying so when a save failed during the run.
int runHeadless(const CommandLine& cl, GameSetup& setup, std::ostream& out);

}  // namespace zd
