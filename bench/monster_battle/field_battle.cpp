#include "bench/monster_battle/field_battle.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

#include <unistd.h>

#include "bench/battle_floor/battle_layout.h"
#include "engine/core/random.h"
#include "engine/core/storage.h"
#include "game/game_types.h"
#include "game/monsters/spawn_director.h"

namespace bench {

namespace fs = std::filesystem;
using nlohmann::ordered_json;

namespace {

constexpr int kDirectors = 8;       // copies of the director, so the field fills in seconds
constexpr int kHighestRate = 255;   // thousandths of a monster per tick
constexpr double kMaxFillSeconds = 600.0;

bool isDirector(const ordered_json& entity) {
  for (const auto& c : entity.value("components", ordered_json::array()))
    if (c.value("type", "") == "怪物难度") return true;
  return false;
}

// The scene with `monsters` as every director's cap, every rate at the highest, and copies.
ordered_json benchScene(ordered_json scene, int monsters) {
  auto& entities = scene["entities"];
  ordered_json director;
  for (const auto& e : entities)
    if (isDirector(e)) director = e;
  if (director.is_null()) throw std::runtime_error("训练场 has no spawn director");
  for (auto& c : director["components"]) {
    if (c.value("type", "") != "怪物难度") continue;
    c["fields"]["liveCap"] = monsters;
    for (auto& node : c["fields"]["timeSettings"]) node["怪物数量"] = kHighestRate;
  }
  for (auto it = entities.begin(); it != entities.end();)
    it = isDirector(*it) ? entities.erase(it) : it + 1;
  for (int i = 0; i < kDirectors; ++i) {
    ordered_json copy = director;
    copy["name"] = director.value("name", std::string("怪物难度")) + std::to_string(i);
    entities.push_back(copy);
  }
  return scene;
}

}  // namespace

FieldBattle::FieldBattle(int monsters) : monsters_(monsters) {
  zd::registerGameTypes();
  zd::Random::seed(2024);
  zd::怪物难度::enemyvalue = 0;
  const fs::path shipped(ZD_BENCH_CONTENT_DIR);
  dir_ = fs::temp_directory_path() / ("zd-monster-battle-" + std::to_string(::getpid()));
  fs::remove_all(dir_);
  fs::create_directories(dir_ / "content" / "scenes");
  fs::create_directories(dir_ / "data");
  for (const auto& entry : fs::directory_iterator(shipped))
    if (entry.path().filename() != "scenes") fs::create_directory_symlink(entry.path(), dir_ / "content" / entry.path().filename());
  std::ifstream in(shipped / "scenes" / "训练场.json");
  const ordered_json scene = benchScene(ordered_json::parse(in), monsters);
  std::ofstream(dir_ / "content" / "scenes" / "训练场.json") << scene.dump(1);
  zd::Storage::setDataPath((dir_ / "data").string());

  content_ = std::make_unique<zd::ContentLoader>(dir_ / "content");
  runtime_ = std::make_unique<zd::Runtime>(zd::sceneLoaderFor(*content_));
  runtime_->scenes().loadNow("训练场");
}

FieldBattle::~FieldBattle() {
  runtime_.reset();
  content_.reset();
  std::error_code ec;
  fs::remove_all(dir_, ec);
}

double FieldBattle::fill() {
  double simulated = 0.0;
  while (liveMonsters() < monsters_ && simulated < kMaxFillSeconds) {
    step();
    simulated += kStep;
  }
  return simulated;
}

void FieldBattle::step() { runtime_->frame(kStep); }

int FieldBattle::liveMonsters() const { return zd::怪物难度::enemyvalue; }

}  // namespace bench
