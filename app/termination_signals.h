#pragma once
// SIGTERM and SIGHUP (a desktop logging out, a phone's system stopping the game) end the run as
// a quit does: the frame loops see the request at the next frame and leave through the quit
// save. A second signal ends the process at once, as the signal's default would.

namespace zd {

// Installs the handlers; called once at start, before a window exists (SDL then leaves them be).
void catchTerminationSignals();
// The signal that asked the run to end, or 0.
int terminationSignal();

}  // namespace zd
