#pragma once
// A benchmark's own copy of the game's content in which one battle scene holds many monsters:
// every entry of the shipped content folder is linked as it is, except that scene, which is
// rewritten so that its spawn director allows `monsters` live monsters at a time, spawns at the
// highest rate at every node of its timeline and stands several times in the scene (so the field
// fills in seconds). The shipped content stays untouched.

#include <filesystem>
#include <string>

namespace bench {

struct CrowdedScene {
  std::string scene;  // the battle scene to rewrite, as in content/scenes/<scene>.json
  int monsters = 100;  // the director's live cap
  int directors = 1;   // copies of the director
};

// Writes the copy to `to`/ (which must not exist yet); throws std::runtime_error when the scene
// cannot be read or has no spawn director.
void writeCrowdedContent(const std::filesystem::path& shipped, const std::filesystem::path& to,
                         const CrowdedScene& crowd);

}  // namespace bench
