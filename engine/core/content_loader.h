#pragma once
// ContentLoader: builds scenes and templates from the JSON files under a content directory
// (scenes/<name>.json, templates/<name>.json). Every error names the file, the entity path and
// the field, and nothing of the failed scene starts.
//
// Entity form:
//   {"name": "Shop", "tag": "Untagged", "active": true, "layer": 0,
//    "transform": {"position": [x,y,z], "rotation": [x,y,z] (Euler degrees), "scale": [x,y,z]},
//    "components": [{"type": "Button", "enabled": true, "fields": {...}}],
//    "children": [ ...entities... ]}
// A placed template: {"template": "grenade", "name": ..., "transform": ..., "active": ...,
//    "overrides": [{"path": "Icon", "type": "Image", "fields": {...}}]}
// Field values: numbers, booleans, strings, [x,y(,z(,w))] vectors, "#RRGGBB(AA)" colours,
// objects for records, arrays for lists, and references as strings: "/Canvas/Shop" (from the
// scene root), "../Icon" or "Icon" (from the entity), "." (the entity itself), "template:grenade",
// or null.
//
// Limits: children nest at most kMaxDepth levels below a file's top entities (templates count
// from their own root); deeper content is an error, never a stack overflow.

#include <filesystem>
#include <map>
#include <set>
#include <memory>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"

namespace zd {

class ContentError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class ContentLoader {
 public:
  explicit ContentLoader(std::filesystem::path contentDir);
  ~ContentLoader();

  const std::filesystem::path& contentDir() const { return dir_; }
  bool sceneExists(const std::string& name) const;
  // Builds the scene (not started). Throws ContentError.
  std::unique_ptr<Scene> loadScene(const std::string& name, SceneManager* manager = nullptr);
  // A template's root entity, loaded on first use and kept; throws ContentError.
  Entity& templateRoot(const std::string& name);
  bool templateExists(const std::string& name) const;
  std::filesystem::path templateFile(const std::string& name) const;

  static constexpr int kMaxDepth = 64;

 private:
  std::filesystem::path dir_;
  std::unique_ptr<Scene> library_;  // holds the templates; never runs
  std::map<std::string, Entity*, std::less<>> templates_;
  std::set<std::string, std::less<>> loadingTemplates_;  // guards template cycles
};

// A SceneManager loader that builds through `content`, which must outlive it.
SceneManager::Loader sceneLoaderFor(ContentLoader& content);

}  // namespace zd
