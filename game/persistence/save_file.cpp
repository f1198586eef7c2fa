#include "game/persistence/save_file.h"

#include "engine/core/log.h"
#include "engine/core/storage.h"

namespace zd {

std::string SaveFile::path(std::string_view literal) { return Storage::dataPath() + std::string(literal); }

bool SaveFile::isEmpty(const std::string& path) {
  if (!Storage::exists(path)) return false;
  const std::optional<std::string> text = Storage::readText(path);
  return text && text->empty();
}

bool SaveFile::readInto(const std::string& path, const FieldsFn& visit) {
  if (!Storage::exists(path)) return false;
  const std::optional<std::string> text = Storage::readText(path);
  std::string problem;
  if (!text) {
    problem = "cannot be read";
  } else if (text->empty()) {
    problem = "is empty";
  } else {
    const nlohmann::json json = nlohmann::json::parse(*text, nullptr, false);
    if (json.is_discarded())
      problem = "is not JSON";
    else
      problem = readFieldsFromJson(json, visit);
  }
  if (problem.empty()) return true;
  const std::string aside = Storage::moveAside(path);
  Log::write("save file {0} {1}; moved aside to {2}", path, problem, aside.empty() ? "(failed)" : aside);
  return false;
}

bool SaveFile::writeText(const std::string& path, const FieldsFn& visit) {
  return Storage::writeText(path, fieldsToJson(visit).dump());
}

}  // namespace zd
