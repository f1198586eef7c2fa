/*
 * Resolves content paths to loaded models and caches them by normalised full path. loadAll goes
 * through get, so a later get for the same file finds the cached model.
 */
#include "engine/render/model_library.h"

#include <algorithm>
#include <vector>

namespace zd {

namespace fs = std::filesystem;

ModelLibrary::ModelLibrary() : folder_(ZD_MODEL_CONTENT_DIR) {}

ModelLibrary& ModelLibrary::shared() {
  static ModelLibrary library;
  return library;
}

const Model& ModelLibrary::get(const std::string& path) {
  const fs::path file = (folder_ / path).lexically_normal();
  auto it = models_.find(file.string());
  // Model::load runs before the insertion, so a throw leaves no entry behind and the next call
  // tries again.
  if (it == models_.end()) it = models_.emplace(file.string(), Model::load(file)).first;
  return *it->second;
}

int ModelLibrary::loadAll() {
  const fs::path root = folder_ / "models";
  std::error_code ec;
  if (!fs::is_directory(root, ec)) return 0;
  std::vector<fs::path> files;
  for (const fs::directory_entry& e : fs::recursive_directory_iterator(root))
    if (e.is_regular_file() && e.path().extension() == ".glb") files.push_back(fs::relative(e.path(), folder_));
  std::sort(files.begin(), files.end());
  for (const fs::path& f : files) get(f.string());
  return static_cast<int>(files.size());
}

}  // namespace zd
