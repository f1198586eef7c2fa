#pragma once
// A zone battle as `zone-defence --headless --autoplay` plays it: the shipped content as it is
// (the zone's scene unchanged, its roots in their order), the stand-in player dropping items
// through the controls from a bar of five items, a fixed seed, and save files in a temporary
// folder of their own (removed afterwards) so that a benchmark never touches a player's
// progress. It counts the waves started, the monsters that died and the blows props dealt, so
// a benchmark can say what the stretch it timed held.

#include <filesystem>
#include <memory>
#include <string>

#include "app/game_setup.h"
#include "app/run_drivers.h"
#include "engine/core/runtime.h"
#include "engine/core/signal.h"

namespace bench {

class ZoneRun {
 public:
  static constexpr double kDelta = 1.0 / 60.0;  // seconds a frame, as a headless run plays

  // Exits the program with a message when the game cannot be set up.
  explicit ZoneRun(const std::string& scene);
  ~ZoneRun();

  // One frame of `delta` seconds, the stand-in player's turn included.
  void frame(double delta = kDelta);
  // Frames until wave `wave` has run for `seconds` of battle time (or the battle clock stops).
  void runIntoWave(int wave, int seconds);
  zd::Runtime& runtime() { return *runtime_; }
  int liveMonsters() const;  // monsters the director created that still exist
  int battleSecond() const;  // on the battle clock
  int waves() const { return waves_; }  // timeline nodes applied so far
  int deaths() const { return deaths_; }
  int propHits() const { return propHits_; }  // blows of blasts, fire, mines, spears, darts

 private:
  void start(const std::string& scene);

  std::filesystem::path tempDir_;  // the save files
  std::optional<zd::GameSetup> setup_;
  std::unique_ptr<zd::Runtime> runtime_;
  std::unique_ptr<zd::RunDrivers> drivers_;
  int waves_ = 0, deaths_ = 0, propHits_ = 0;
  zd::Subscription waveStarts_, monsterDeaths_, hits_;
};

// The process's resident memory in MiB.
double residentMegabytes();

}  // namespace bench
