/*
 * Keeps the first signal in one flag that the windowed frame loop polls, so the handler need do no
 * more than store a number.
 */
#include "app/termination_signals.h"

#include <csignal>
#include <initializer_list>

namespace zd {

namespace {

volatile std::sig_atomic_t received = 0;

extern "C" void onTerminationSignal(int signal) {
  if (received != 0) {
    std::signal(signal, SIG_DFL);
    // The signal is blocked inside its own handler, so the default action strikes once this
    // returns.
    std::raise(signal);
    return;
  }
  received = signal;
}

}  // namespace

void catchTerminationSignals() {
  struct sigaction action {};
  action.sa_handler = onTerminationSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (int signal : {SIGTERM, SIGHUP}) sigaction(signal, &action, nullptr);
}

int terminationSignal() { return received; }

}  // namespace zd
