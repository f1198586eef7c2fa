/*
 * Produces a content folder that is mostly symbolic links, with one scene file rewritten. The
 * scene's JSON is parsed, its director entity is raised to the wanted cap and rate, and copies of
 * it replace the original. Ordered JSON keeps the keys of the scene in their order.
 */
#include "bench/monster_battle/crowded_content.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace bench {

namespace fs = std::filesystem;
using nlohmann::ordered_json;

namespace {

constexpr int kHighestRate = 255;  // thousandths of a monster per tick

bool isDirector(const ordered_json& entity) {
  for (const auto& c : entity.value("components", ordered_json::array()))
    if (c.value("type", "") == "怪物难度") return true;
  return false;
}

ordered_json crowded(ordered_json scene, const CrowdedScene& crowd) {
  auto& entities = scene["entities"];
  ordered_json director;
  for (const auto& e : entities)
    if (isDirector(e)) director = e;
  // Stays null when no entity matched; with several matches the last one is the model, and all of
  // them are removed below.
  if (director.is_null()) throw std::runtime_error(crowd.scene + " has no spawn director");
  for (auto& c : director["components"]) {
    if (c.value("type", "") != "怪物难度") continue;
    c["fields"]["liveCap"] = crowd.monsters;
    for (auto& node : c["fields"]["timeSettings"]) node["怪物数量"] = kHighestRate;
  }
  for (auto it = entities.begin(); it != entities.end();) it = isDirector(*it) ? entities.erase(it) : it + 1;
  // The first keeps its name, which the HUD and the zone's scripts refer to.
  entities.push_back(director);
  // Starts at 1 because the first director is already in: three directors named A become A, A1 and
  // A2.
  for (int i = 1; i < crowd.directors; ++i) {
    ordered_json copy = director;
    copy["name"] = director.value("name", std::string("怪物难度")) + std::to_string(i);
    entities.push_back(copy);
  }
  return scene;
}

// Pass an absolute source folder, since a relative link target is resolved from the link's own
// folder. An entry that already exists in the target makes the link call throw.
void linkEntries(const fs::path& from, const fs::path& to, const fs::path& except) {
  fs::create_directories(to);
  for (const auto& entry : fs::directory_iterator(from)) {
    if (entry.path().filename() == except) continue;
    if (entry.is_directory()) fs::create_directory_symlink(entry.path(), to / entry.path().filename());
    else fs::create_symlink(entry.path(), to / entry.path().filename());
  }
}

}  // namespace

void writeCrowdedContent(const fs::path& shipped, const fs::path& to, const CrowdedScene& crowd) {
  const fs::path sceneFile = fs::path(crowd.scene + ".json");
  // The scenes folder must be a real folder, not a link: writing through a link would change the
  // shipped scene.
  linkEntries(shipped, to, "scenes");
  linkEntries(shipped / "scenes", to / "scenes", sceneFile);
  std::ifstream in(shipped / "scenes" / sceneFile);
  if (!in) throw std::runtime_error("no scene " + crowd.scene + " in " + shipped.string());
  const ordered_json scene = crowded(ordered_json::parse(in), crowd);
  std::ofstream(to / "scenes" / sceneFile) << scene.dump(1);
}

}  // namespace bench
