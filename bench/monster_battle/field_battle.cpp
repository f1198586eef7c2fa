/*
 * Runs the real game content in a temporary folder of its own. The constructor writes the crowded
 * copy, points storage at the folder and loads the scene; fill then steps until enough monsters
 * live, and the destructor takes it all down.
 */
#include "bench/monster_battle/field_battle.h"

#include <string>

#include <unistd.h>

#include "bench/battle_floor/battle_layout.h"
#include "bench/monster_battle/crowded_content.h"
#include "engine/core/random.h"
#include "engine/core/storage.h"
#include "game/game_types.h"
#include "game/monsters/spawn_director.h"

namespace bench {

namespace fs = std::filesystem;

namespace {

constexpr int kDirectors = 8;  // copies of the director, so the field fills in seconds
constexpr double kMaxFillSeconds = 600.0;

}  // namespace

FieldBattle::FieldBattle(int monsters) : monsters_(monsters) {
  zd::registerGameTypes();
  zd::Random::seed(2024);
  // The live count is static and outlasts a battle, so it is cleared before each one.
  zd::怪物难度::enemyvalue = 0;
  const fs::path shipped(ZD_BENCH_CONTENT_DIR);
  dir_ = fs::temp_directory_path() / ("zd-monster-battle-" + std::to_string(::getpid()));
  // Leftovers under the same process id would make the linking fail.
  fs::remove_all(dir_);
  fs::create_directories(dir_ / "data");
  writeCrowdedContent(shipped, dir_ / "content", {.scene = "训练场", .monsters = monsters, .directors = kDirectors});
  zd::Storage::setDataPath((dir_ / "data").string());

  content_ = std::make_unique<zd::ContentLoader>(dir_ / "content");
  runtime_ = std::make_unique<zd::Runtime>(zd::sceneLoaderFor(*content_));
  runtime_->scenes().loadNow("训练场");
}

FieldBattle::~FieldBattle() {
  // The runtime goes first because its scene loader was made from the content loader.
  runtime_.reset();
  content_.reset();
  zd::Storage::flush();  // no save lands in the folder after it is gone
  // With an error code a failed removal does not throw out of the destructor.
  std::error_code ec;
  fs::remove_all(dir_, ec);
}

double FieldBattle::fill() {
  double simulated = 0.0;
  // The time limit can end the loop below the wanted count, after about 30,000 steps.
  while (liveMonsters() < monsters_ && simulated < kMaxFillSeconds) {
    step();
    simulated += kStep;
  }
  return simulated;
}

void FieldBattle::step() { runtime_->frame(kStep); }

int FieldBattle::liveMonsters() const { return zd::怪物难度::enemyvalue; }

}  // namespace bench
