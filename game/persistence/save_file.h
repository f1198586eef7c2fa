#pragma once
// SaveFile: the one path by which save records reach their files. Each record is one compact JSON
// object (keys in declaration order, UTF-8 as is) that replaces the whole file atomically.
//
// Paths are the data directory's path and a literal joined with nothing between; every literal
// begins with a backslash ("\信息.json"). On a system whose separator is '/' the backslash is an
// ordinary character, so the files lie beside the data directory: existing saves rely on that.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/json_fields.h"
#include "game/persistence/achievement.h"
#include "game/persistence/battle_records.h"
#include "game/persistence/goods_class_s.h"

namespace zd {

class SaveFile {
 public:
  static constexpr std::string_view k信息 = "\\信息.json";
  static constexpr std::string_view k物品信息 = "\\物品信息.json";
  static constexpr std::string_view k选择物品信息 = "\\选择物品信息.json";
  static constexpr std::string_view k时间信息 = "\\时间信息.json";
  static constexpr std::string_view k宝箱开启信息 = "\\宝箱开启信息.json";
  static constexpr std::string_view k配置信息 = "\\配置信息.json";
  static constexpr std::string_view k新手成就信息 = "\\新手成就信息.json";
  static constexpr std::string_view k关卡信息 = "\\关卡信息.json";  // the zones opened
  static constexpr std::string_view k战绩信息 = "\\战绩信息.json";  // the battles' bests (BattleRecords)
  static constexpr std::string_view kAll[] = {k信息, k物品信息, k选择物品信息, k时间信息,
                                             k宝箱开启信息, k配置信息, k新手成就信息, k关卡信息, k战绩信息};

  static std::string path(std::string_view literal);

  // A save file larger than this is damaged: the game never writes one near it.
  static constexpr std::size_t kMaxBytes = 1u << 20;
  // Lists longer than this are damaged: far more entries than the game's item kinds or bar
  // slots, so no list the game wrote is ever refused.
  static constexpr std::size_t kMaxListEntries = 64;

  // Reads the file into a new record; keys the text lacks leave the type's defaults.
  // None when the file is missing or yields no record. A file that exists but yields no record
  // (empty, cut short, not JSON, wrong types, a number that does not fit its field, more than
  // kMaxBytes, a list past its bound, an achievement list that is not the four achievements) is
  // moved aside with one log line, so the caller goes on as if it were missing and the player's
  // data is never overwritten.
  template <Record T>
  static std::optional<T> read(const std::string& path) {
    std::optional<T> record;
    readInto(path, [&](const std::string& text) {
      std::string problem;
      record = parse<T>(text, problem);
      return problem;
    });
    return record;
  }
  // The record a file's text holds, or nothing with `problem` set ("is empty", "is not JSON",
  // "<field>: what is wrong").
  template <Record T>
  static std::optional<T> parse(const std::string& text, std::string& problem) {
    T record{};
    problem = parseInto(text, [&](FieldVisitor& v) { record.fields(v); });
    if (problem.empty()) problem = problemOf(record);
    if (!problem.empty()) return std::nullopt;
    return record;
  }
  // The compact JSON text of a record, as write() puts it in its file.
  template <Record T>
  static std::string text(T& record) {
    return toJson(record).dump();
  }
  // Replaces the file with the record's JSON text, in the background (Storage::writeText: a
  // failure keeps the old content, logs one line and shows in Storage::anyWriteFailed).
  template <Record T>
  static void write(const std::string& path, T& record) {
    writeText(path, [&](FieldVisitor& v) { record.fields(v); });
  }
  // A file that exists and holds no text at all.
  static bool isEmpty(const std::string& path);

 private:
  using Parse = std::function<std::string(const std::string& text)>;
  static bool readInto(const std::string& path, const Parse& parse);
  static std::string parseInto(const std::string& text, const FieldsFn& visit);
  static void writeText(const std::string& path, const FieldsFn& visit);

  // What makes a record that parsed unusable; "" when nothing does.
  static std::string problemOf(const GoodsClassS& record);
  static std::string problemOf(const Achievement& record);
  static std::string problemOf(const BattleRecords& record);
  template <Record T>
  static std::string problemOf(const T& /*record*/) {
    return "";
  }
};

}  // namespace zd
