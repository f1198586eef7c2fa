#pragma once
// ModelLibrary: the models of the content folder, read on first use and kept for the life of the
// program, as the procedural meshes are. Content names a model by its path below the content
// folder ("models/monsters/fast-C.glb"). The game's start-up reads every model shipped
// (loadAll), so a damaged file stops the start with a message naming it instead of showing a
// monster without a body; a renderer naming a file that does not load logs once and draws nothing.

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "engine/render/model.h"

namespace zd {

class ModelLibrary {
 public:
  static ModelLibrary& shared();

  // The folder content paths start from (the build's content folder until set); models already
  // read stay.
  void setFolder(const std::filesystem::path& contentDir) { folder_ = contentDir; }
  const std::filesystem::path& folder() const { return folder_; }
  // The model at `path` below the folder; throws ModelError naming the file.
  const Model& get(const std::string& path);
  // Reads every .glb below the folder's models/ (none there is no error); throws ModelError
  // for the first that does not load. Returns how many it holds.
  int loadAll();

 private:
  ModelLibrary();

  std::filesystem::path folder_;
  std::map<std::string, std::unique_ptr<Model>, std::less<>> models_;
};

}  // namespace zd
