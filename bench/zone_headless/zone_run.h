#pragma once
// A zone battle as `zone-defence --autoplay` plays it: the shipped content, the stand-in player
// dropping items through the controls from a bar of five items, a fixed seed, and save files in
// a temporary folder of their own (removed afterwards) so that a benchmark never touches a
// player's progress.

#include <filesystem>
#include <memory>
#include <string>

#include "app/game_setup.h"
#include "app/run_drivers.h"
#include "engine/core/runtime.h"

namespace bench {

class ZoneRun {
 public:
  // Exits the program with a message when the game cannot be set up.
  explicit ZoneRun(const std::string& scene);
  ~ZoneRun();

  // One frame of `delta` seconds, the stand-in player's turn included.
  void frame(double delta);
  zd::Runtime& runtime() { return *runtime_; }
  int liveMonsters() const;  // objects tagged "enemy"

 private:
  void start(const std::string& scene);
  void removeDataFiles() const;

  std::filesystem::path dataDir_;  // the save files lie beside it, named after it
  std::optional<zd::GameSetup> setup_;
  std::unique_ptr<zd::Runtime> runtime_;
  std::unique_ptr<zd::RunDrivers> drivers_;
};

// The process's resident memory in MiB.
double residentMegabytes();

}  // namespace bench
