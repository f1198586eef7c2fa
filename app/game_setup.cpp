#include "app/game_setup.h"

#include <cstdlib>
#include <filesystem>

#include "engine/audio/clip_library.h"
#include "engine/core/random.h"
#include "engine/core/settings.h"
#include "engine/core/storage.h"
#include "game/game_types.h"

namespace zd {

std::optional<GameSetup> setUpGame(const CommandLine& cl, std::string& error) {
  std::string contentDir = cl.contentDir.empty() ? ZD_DEFAULT_CONTENT_DIR : cl.contentDir;
  std::error_code ec;
  if (!std::filesystem::is_directory(contentDir, ec)) {
    error = "content folder \"" + contentDir + "\" does not exist";
    return std::nullopt;
  }
  const char* settingsOverride = std::getenv("ZD_SETTINGS");
  const std::string settingsFile = settingsOverride && *settingsOverride ? settingsOverride : contentDir + "/settings.json";
  if (!Settings::load(settingsFile, error)) return std::nullopt;

  const std::string dataDir = cl.dataDir.empty() ? Settings::getString("dataDir", "") : cl.dataDir;
  if (!dataDir.empty()) Storage::setDataPath(dataDir);
  if (!Storage::lockDataPath(error)) return std::nullopt;
  if (cl.seed) Random::seed(*cl.seed);
  registerGameTypes();

  GameSetup setup;
  setup.content = std::make_unique<ContentLoader>(contentDir);
  ClipLibrary::instance().setSoundDirectory(setup.content->contentDir() / "sounds");
  setup.firstScene = cl.scene.empty() ? Settings::getString("firstScene", "demo") : cl.scene;
  if (!setup.content->sceneExists(setup.firstScene)) {
    error = "unknown scene \"" + setup.firstScene + "\" in " + contentDir + "/scenes";
    return std::nullopt;
  }
  return setup;
}

}  // namespace zd
