#include <iostream>

#include "app/command_line.h"
#include "app/game_setup.h"
#include "app/headless_run.h"
#include "app/window_run.h"

int main(int argc, char** argv) {
  std::string error;
  const auto cl = zd::parseCommandLine(std::vector<std::string>(argv + 1, argv + argc), error);
  if (!cl) {
    std::cerr << "zone-defence: " << error << '\n' << zd::kUsage;
    return 2;
  }
  try {
    auto setup = zd::setUpGame(*cl, error);
    if (!setup) {
      std::cerr << "zone-defence: " << error << '\n';
      return 1;
    }
    if (cl->headless) return zd::runHeadless(*cl, *setup, std::cout);
    return zd::runWindowed(*cl, *setup, std::cerr);
  } catch (const zd::ContentError& e) {
    std::cerr << "zone-defence: " << e.what() << '\n';
    return 1;
  }
}
