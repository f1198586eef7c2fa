#pragma once
// What every run does before its first frame: settings, data directory, seed, type registration
// and the content loader.

#include <memory>
#include <string>

#include "app/command_line.h"
#include "engine/core/content_loader.h"

namespace zd {

struct GameSetup {
  std::unique_ptr<ContentLoader> content;
  std::string firstScene;
};

// Returns nothing and sets `error` when the content folder or the settings file is missing or
// damaged, the data directory cannot be used or another game holds it, or the scene is unknown.
std::optional<GameSetup> setUpGame(const CommandLine& cl, std::string& error);

}  // namespace zd
