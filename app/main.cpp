#include <iostream>

#include "app/command_line.h"
#include "app/game_setup.h"
#include "app/headless_run.h"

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
    std::cerr << "zone-defence: the window is not built yet; run with --headless\n";
    return 1;
  } catch (const zd::ContentError& e) {
    std::cerr << "zone-defence: " << e.what() << '\n';
    return 1;
  }
}
