#pragma once
// The windowed run: a resizable window at the display's rate, SDL input fed to the UI and the
// keyboard axes, the renderer after every frame. Focus loss and going to the background send
// pause(true), regaining focus pause(false); going to the background also waits until the saves
// asked for are on disk. Escape (or a phone's back key) closes the topmost
// dialog, or asks whether to quit (back_key.h); closing the window or a quit control quits,
// sending pause(true) first. --seconds/--frames bound the run and --screenshot writes the last frame.

#include <ostream>

#include "app/command_line.h"
#include "app/game_setup.h"

namespace zd {

// Returns the process exit code; with no display, a message on `err` (suggesting --headless)
// and 1.
int runWindowed(const CommandLine& cl, GameSetup& setup, std::ostream& err);

}  // namespace zd
