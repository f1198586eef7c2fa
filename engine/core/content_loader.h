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
//    "overrides": [{"path": "Icon", "type": "Image", "fields": {...}},
//                  {"path": "Icon", "transform": {...}}]}   (the second sets a child's pose)
// Field values: numbers, booleans, strings, [x,y(,z(,w))] vectors, "#RRGGBB(AA)" colours,
// objects for records, arrays for lists, and references as strings: "/Canvas/Shop" (from the
// scene root), "../Icon" or "Icon" (from the entity), "." (the entity itself), "template:grenade",
// or null.
//
// Once a scene or template has loaded, each of its components checks its content (see
// content_check.h): a call by name that does not resolve fails the load like a broken reference.
//
// Records: `recordFile<T>("zones")` reads content/zones.json into a T through T's field list.
//
// Limits: children nest at most kMaxDepth levels below a file's top entities (templates count
// from their own root); deeper content is an error, never a stack overflow.

#include <filesystem>
#include <map>
#include <set>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/json_fields.h"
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

  // The record in <content>/<name>.json, read on first use and kept for the loader's life; throws
  // ContentError naming the file and the field (unknown keys included). A name holds one type.
  template <Record T>
  const T& recordFile(const std::string& name) {
    auto it = records_.find(name);
    if (it == records_.end()) {
      auto made = std::make_shared<T>();
      readRecordFile(name, [&made](FieldVisitor& v) { made->fields(v); });
      it = records_.emplace(name, std::pair{std::type_index(typeid(T)), std::shared_ptr<void>(made)}).first;
    }
    if (it->second.first != std::type_index(typeid(T)))
      throw std::logic_error("content record \"" + name + "\" read as two types");
    return *static_cast<const T*>(it->second.second.get());
  }

  static constexpr int kMaxDepth = 64;

 private:
  void readRecordFile(const std::string& name, const FieldsFn& visit) const;

  std::filesystem::path dir_;
  std::unique_ptr<Scene> library_;  // holds the templates; never runs
  std::map<std::string, Entity*, std::less<>> templates_;
  std::set<std::string, std::less<>> loadingTemplates_;  // guards template cycles
  std::map<std::string, std::pair<std::type_index, std::shared_ptr<void>>, std::less<>> records_;
};

// A SceneManager loader that builds through `content`, which must outlive it.
SceneManager::Loader sceneLoaderFor(ContentLoader& content);

}  // namespace zd
