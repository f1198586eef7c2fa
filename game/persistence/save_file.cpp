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

std::string SaveFile::parseInto(const std::string& text, const FieldsFn& visit) {
  if (text.empty()) return "is empty";
  const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
  if (json.is_discarded()) return "is not JSON";
  return readFieldsFromJson(json, visit);
}

bool SaveFile::readInto(const std::string& path, const FieldsFn& visit) {
  if (!Storage::exists(path)) return false;
  const std::optional<std::string> text = Storage::readText(path);
  const std::string problem = text ? parseInto(*text, visit) : "cannot be read";
  if (problem.empty()) return true;
  const std::string aside = Storage::moveAside(path);
  Log::write("save file {0} {1}; moved aside to {2}", path, problem, aside.empty() ? "(failed)" : aside);
  return false;
}

bool SaveFile::writeText(const std::string& path, const FieldsFn& visit) {
  return Storage::writeText(path, fieldsToJson(visit).dump());
}

}  // namespace zd
