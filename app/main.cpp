#include <csignal>
#include <exception>
#include <iostream>

#include "app/command_line.h"
#include "app/game_setup.h"
#include "app/headless_run.h"
#include "app/termination_signals.h"
#include "app/window_run.h"
#include "engine/core/storage.h"

namespace {

int run(const zd::CommandLine& cl) {
  std::string error;
  auto setup = zd::setUpGame(cl, error);
  if (!setup) {
    std::cerr << "zone-defence: " << error << '\n';
    return 1;
  }
  if (cl.headless) return zd::runHeadless(cl, *setup, std::cout);
  return zd::runWindowed(cl, *setup, std::cerr);
}

}  // namespace

int main(int argc, char** argv) {
  std::string error;
  const auto cl = zd::parseCommandLine(std::vector<std::string>(argv + 1, argv + argc), error);
  if (!cl) {
    std::cerr << "zone-defence: " << error << '\n' << zd::kUsage;
    return 2;
  }
  if (cl->help) {
    std::cout << zd::kUsage;
    return 0;
  }
  zd::catchTerminationSignals();
  // Whatever goes wrong ends the run with a message and exit status 1, never with an escaped
  // exception.
  int code = 1;
  try {
    code = run(*cl);
    if (const int signal = zd::terminationSignal())
      std::cerr << "zone-defence: " << (signal == SIGHUP ? "SIGHUP" : "SIGTERM") << " received: ended as a quit\n";
  } catch (const std::exception& e) {
    std::cerr << "zone-defence: " << e.what() << '\n';
  } catch (...) {
    std::cerr << "zone-defence: stopped by an unknown error\n";
  }
  // However the run ended, the saves it asked for reach the disk before the process does.
  zd::Storage::flush();
  return code;
}
