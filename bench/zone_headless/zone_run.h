#pragma once
// A zone battle as `zone-defence --autoplay` plays it, held at 100 live monsters: the shipped
// content with the bench's own copy of the zone scene, whose spawn director fills the field within
// the first 30 s and keeps it full (see crowded_content.h), the stand-in player dropping items
// through the controls from a bar of five items, a fixed seed, and save files in a temporary
// folder of their own (removed afterwards) so that a benchmark never touches a player's progress.

#include <filesystem>
#include <memory>
#include <string>

#include "app/game_setup.h"
#include "app/run_drivers.h"
#include "engine/core/runtime.h"

namespace bench {

class ZoneRun {
 public:
  static constexpr int kMonsters = 100;  // the spawn director's live cap


  // Exits the program with a message when the game cannot be set up.
  explicit ZoneRun(const std::string& scene);
  ~ZoneRun();

  // One frame of `delta` seconds, the stand-in player's turn included.
  void frame(double delta);
  zd::Runtime& runtime() { return *runtime_; }
  int liveMonsters() const;  // monsters the directors created that still exist

 private:
  void start(const std::string& scene);

  std::filesystem::path tempDir_;  // the content copy and the save files
  std::optional<zd::GameSetup> setup_;
  std::unique_ptr<zd::Runtime> runtime_;
  std::unique_ptr<zd::RunDrivers> drivers_;
};

// The process's resident memory in MiB.
double residentMegabytes();

}  // namespace bench
