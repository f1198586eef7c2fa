/*
 * Prepares a run in a fixed order and stops at the first failure, returning nothing with the
 * reason in `error`. The content folder leads to the settings file, the settings can name the data
 * directory, and that directory is set and locked before the output paths are compared with the
 * saves. Seeding and type registration follow, ahead of loading the models and checking the first
 * scene.
 */
#include "app/game_setup.h"

#include <cstdlib>
#include <filesystem>

#include "engine/audio/clip_library.h"
#include "engine/core/random.h"
#include "engine/core/settings.h"
#include "engine/core/storage.h"
#include "engine/render/model_library.h"
#include "game/game_types.h"
#include "game/persistence/save_file.h"

namespace zd {

namespace {

namespace fs = std::filesystem;

// The same file, or where it would be: an output written over a save would lose the player's data.
bool sameFile(const fs::path& a, const fs::path& b) {
  std::error_code ec;
  if (fs::equivalent(a, b, ec)) return true;
  // equivalent() needs files that exist. For a save not yet written, the comparison falls back to
  // resolved paths, so "x/../a" and "a" still match.
  const fs::path wa = fs::weakly_canonical(a, ec);
  if (ec) return false;
  const fs::path wb = fs::weakly_canonical(b, ec);
  return !ec && wa == wb;
}

// The save file that `output` (the value of `option`) would replace; false with `error` then.
bool keepsOffTheSaves(const std::string& option, const std::string& output, std::string& error) {
  if (output.empty()) return true;
  for (std::string_view literal : SaveFile::kAll) {
    const std::string save = SaveFile::path(literal);
    if (sameFile(output, save)) {
      error = option + " " + output + " would replace the save file " + save + "; name another file";
      return false;
    }
  }
  return true;
}

}  // namespace

std::optional<GameSetup> setUpGame(const CommandLine& cl, std::string& error) {
  std::string contentDir = cl.contentDir.empty() ? ZD_DEFAULT_CONTENT_DIR : cl.contentDir;
  std::error_code ec;
  if (!fs::is_directory(contentDir, ec)) {
    error = "content folder \"" + contentDir + "\" does not exist";
    return std::nullopt;
  }
  const char* settingsOverride = std::getenv("ZD_SETTINGS");
  // A variable that is set but empty counts as unset.
  const std::string settingsFile = settingsOverride && *settingsOverride ? settingsOverride : contentDir + "/settings.json";
  if (!Settings::load(settingsFile, error)) return std::nullopt;

  // The command line wins over the settings, so the settings must be loaded by now.
  const std::string dataDir = cl.dataDir.empty() ? Settings::getString("dataDir", "") : cl.dataDir;
  if (!dataDir.empty()) Storage::setDataPath(dataDir);
  if (!Storage::lockDataPath(error)) return std::nullopt;
  if (!keepsOffTheSaves("--report", cl.report, error) || !keepsOffTheSaves("--screenshot", cl.screenshot, error))
    return std::nullopt;
  // Tests whether a seed was given, not its value, so 0 is applied too.
  if (cl.seed) Random::seed(*cl.seed);
  registerGameTypes();

  GameSetup setup;
  setup.content = std::make_unique<ContentLoader>(contentDir);
  ClipLibrary::instance().setSoundDirectory(setup.content->contentDir() / "sounds");
  ModelLibrary::shared().setFolder(setup.content->contentDir());
  // Only ModelError becomes a message here; other exceptions pass on to the caller.
  try {
    ModelLibrary::shared().loadAll();
  } catch (const ModelError& e) {
    error = e.what();
    return std::nullopt;
  }
  setup.firstScene = cl.scene.empty() ? Settings::getString("firstScene", "demo") : cl.scene;
  if (!setup.content->sceneExists(setup.firstScene)) {
    error = "unknown scene \"" + setup.firstScene + "\" in " + contentDir + "/scenes";
    return std::nullopt;
  }
  return setup;
}

}  // namespace zd
