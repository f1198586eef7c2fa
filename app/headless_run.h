#pragma once
// The headless run: the frame loop at a fixed delta with no window and no audio.

#include <iostream>
#include <ostream>

#include "app/command_line.h"
#include "app/game_setup.h"

namespace zd {

constexpr double kHeadlessFrameDelta = 1.0 / 60.0;
constexpr double kHeadlessDefaultSeconds = 10.0;

// Runs the scene and prints a one-line summary to `out`; returns the process exit code: 1 with a
// line saying so when a save failed during the run. The run lasts --frames or --seconds; with a
// script and neither of them, until the script ends. A script step that cannot be carried out
// ends the run as a quit does, with its message on `err`, and exit code 1.
int runHeadless(const CommandLine& cl, GameSetup& setup, std::ostream& out, std::ostream& err = std::cerr);

}  // namespace zd
