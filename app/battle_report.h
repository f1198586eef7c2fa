#pragma once
// BattleReport: watches a run after every frame and sums up its last battle for --report FILE.
// A battle is a scene whose item bar serves a placement component; the figures of a battle stay
// as they were on its last frame when the run goes back to the lobby, and a new battle starts
// them afresh. Everything but "timing" depends only on content, save files and the seed.
// "livePeak" is the most monsters of the spawn director alive at once (the count its cap holds),
// "boxPeak" the most reward boxes standing at once. The frame times are kept as a fixed-size
// histogram (FrameTimeSummary), so a report costs the same memory however long the run.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/frame_time_summary.h"
#include "engine/core/ref.h"
#include "engine/core/signal.h"
#include "game/item_bar/item_bar.h"

namespace zd {

class Runtime;
class Scene;
class Entity;
class Obstacle;
class Timebar;
class BattleOutcome;

class BattleReport {
 public:
  explicit BattleReport(std::optional<unsigned> seed) : seed_(seed) {}

  // `frameWallSeconds`: how long the frame just run took on the wall clock.
  void afterFrame(Runtime& runtime, double frameWallSeconds);

  nlohmann::ordered_json toJson() const;
  // Writes the JSON; false with `error` when the file cannot be written.
  bool write(const std::string& file, std::string& error) const;

 private:
  void beginBattle(Scene& scene);
  void watchBattle(Scene& scene);

  std::optional<unsigned> seed_;
  Ref<Goods> bar_;  // the item bar of the battle being watched; unset once its scene is gone
  std::uint64_t searchedScene_ = 0, searchedStructure_ = 0;  // the last scene searched without one
  std::string zone_;
  int coinsStart_ = 0, coinsEnd_ = 0, sapphiresStart_ = 0, sapphiresEnd_ = 0;
  std::map<std::string, int> itemsAtStart_, itemsLeft_;
  bool itemsSeen_ = false;
  Subscription payments_;  // of the battle being watched; gone with its scene
  int kills_ = 0;
  int livePeak_ = 0;
  int boxPeak_ = 0;
  std::optional<int> victorySecond_;  // the clock's second when the victory object first showed
  int killsAtVictory_ = 0;            // the kills counted by then
  // How the battle ended, as its outcome decided: "victory", "defeat", or none while it plays.
  Ref<BattleOutcome> outcome_;
  std::string result_;
  int stars_ = 0;
  std::optional<int> defeatSecond_;
  int clockSeconds_ = 0;              // the battle clock's last second
  // The battle scene's buildings and clock, held from its start: they come with its content.
  std::vector<Ref<Obstacle>> buildings_;
  std::vector<Ref<Timebar>> clocks_;
  int buildingsAtStart_ = 0;
  std::vector<std::pair<std::string, float>> buildingsLeft_;  // name and health of those standing
  double battleSeconds_ = 0.0;  // frame time spent in battles

  FrameTimeSummary frameTimes_;
  long long fixedSteps_ = 0;
  double fixedStepWall_ = 0.0;
};

}  // namespace zd
