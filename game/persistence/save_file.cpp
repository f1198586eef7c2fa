/*
 * Moves records between memory and their JSON files. Reading runs from a size-limited load through
 * parsing to a check for the record's type, and each step reports trouble as a text, with "" for
 * success. readInto turns such a text into a moved-aside file and one log line. Writing goes
 * straight from the visited fields to compact text.
 */
#include "game/persistence/save_file.h"

#include "engine/core/log.h"
#include "engine/core/storage.h"

namespace zd {

std::string SaveFile::path(std::string_view literal) { return Storage::dataPath() + std::string(literal); }

// True means the file was read and held nothing; a missing or unreadable file gives false.
bool SaveFile::isEmpty(const std::string& path) {
  if (!Storage::exists(path)) return false;
  const std::optional<std::string> text = Storage::readText(path);
  return text && text->empty();
}

std::string SaveFile::parseInto(const std::string& text, const FieldsFn& visit) {
  if (text.empty()) return "is empty";
  // The false argument turns exceptions off, so broken text comes back as a discarded value
  // instead of a throw.
  const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
  if (json.is_discarded()) return "is not JSON";
  return readFieldsFromJson(json, visit);
}

bool SaveFile::readInto(const std::string& path, const Parse& parse) {
  if (!Storage::exists(path)) return false;
  const std::optional<std::string> text = Storage::readText(path, kMaxBytes);
  const std::string problem = text ? parse(*text) : "cannot be read or is larger than 1 MiB";
  if (problem.empty()) return true;
  // Moving first lets the log line name the new place. If the move fails, the caller still gets
  // false and no record.
  const std::string aside = Storage::moveAside(path);
  Log::write("save file {0} {1}; moved aside to {2}", path, problem, aside.empty() ? "(failed)" : aside);
  return false;
}

std::string SaveFile::problemOf(const GoodsClassS& record) {
  // A list of exactly 64 entries passes; 65 are refused.
  if (record.goodsList.size() > kMaxListEntries)
    return "goodsList: more than " + std::to_string(kMaxListEntries) + " entries";
  return "";
}

std::string SaveFile::problemOf(const Achievement& record) {
  const std::vector<AchievementValue>& list = record.achievementValue;
  bool named = list.size() == Achievement::kNames.size();
  // A wrong count leaves named false and skips the loop, so both indexes stay in range; the first
  // wrong name ends it.
  for (std::size_t i = 0; named && i < list.size(); ++i) named = list[i].name == Achievement::kNames[i];
  return named ? "" : "achievementValue: expected the four achievements 新人奖励, 青铜奖励, 白银奖励, 黄金奖励 in order";
}

std::string SaveFile::problemOf(const BattleRecords& record) {
  if (record.zones.size() > kMaxListEntries) return "zones: more than " + std::to_string(kMaxListEntries) + " entries";
  return "";
}

void SaveFile::writeText(const std::string& path, const FieldsFn& visit) {
  Storage::writeText(path, fieldsToJson(visit).dump());
}

}  // namespace zd
