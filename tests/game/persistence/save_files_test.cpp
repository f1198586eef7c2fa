// The save records' file texts, round trips, missing keys, paths and damaged files.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "game/persistence/achievement.h"
#include "game/persistence/allocation.h"
#include "game/persistence/currency.h"
#include "game/persistence/goods_class_s.h"
#include "game/persistence/save_file.h"
#include "game/persistence/system_time.h"
#include "game/persistence/treasuretims.h"
#include "tests/game/persistence/save_fixture.h"

namespace zd {
namespace {

using test::saveText;
using test::writeSave;

// The order matters as well as the names: the parser refuses the same four entries with the first
// two swapped.
Achievement freshAchievements() {
  Achievement a;
  for (const char* name : {"新人奖励", "青铜奖励", "白银奖励", "黄金奖励"}) a.achievementValue.emplace_back(0, name);
  return a;
}

GoodsClassS items(std::vector<GoodsClass> entries) {
  GoodsClassS s;
  s.goodsList = std::move(entries);
  return s;
}

// Writes a record to a file and returns the text, then reads it back into a new record, writes
// that again and checks the two texts are equal byte for byte.
struct RecordCase {
  // Names the case in the failure message, since all cases share one loop.
  const char* what;
  std::function<std::string()> writeAndReread;  // returns "text|reread text"
  std::string expected;
};

// Hides the record's type behind a plain function, so one table can hold wallets, clocks and
// chests alike. The record is captured by value, because the argument is gone by the time the loop
// calls the function; nothing is written before that call.
template <typename T>
std::function<std::string()> roundTrip(T record) {
  return [record]() mutable {
    // Every case uses this one file and overwrites what the case before left, so the cases must
    // run one after another.
    const std::string path = SaveFile::path("\\记录.json");
    SaveFile::write(path, record);
    const std::string first = *Storage::readText(path);
    std::optional<T> back = SaveFile::read<T>(path);
    EXPECT_TRUE(back.has_value());
    // A failed EXPECT does not stop the function, so this guards the dereference below. Returning
    // the first text still lets the caller compare it with the expected one.
    if (!back) return first;
    SaveFile::write(path, *back);
    EXPECT_EQ(*Storage::readText(path), first) << "reread differs";
    return first;
  };
}

TEST(SaveFiles, EachRecordWritesItsTextAndReadsItBackUnchanged) {
  test::TempDataDir data;
  // The literals pin key names, key order and the absence of spaces, so renaming a field or
  // changing the layout fails here before it makes existing saves unreadable. They also show that
  // negative counts, an empty item name and a seconds value of 60 pass through unaltered, and that
  // numbers are not padded: second 7 is written as 7.
  const std::vector<RecordCase> cases = {
      {"wallet with no money", roundTrip(Currency(0, 0)), R"({"存储币":0,"存储蓝宝石":0})"},
      {"negative wallet", roundTrip(Currency(-5, -2147483647)), R"({"存储币":-5,"存储蓝宝石":-2147483647})"},
      {"empty inventory", roundTrip(GoodsClassS()), R"({"goodsList":[]})"},
      {"Chinese item names, a negative count", roundTrip(items({{"手雷", 3}, {"暴力燃烧弹", -1}, {"", 0}})),
       R"({"goodsList":[{"goodsName":"手雷","goodsValue":3},{"goodsName":"暴力燃烧弹","goodsValue":-1},{"goodsName":"","goodsValue":0}]})"},
      {"clock", roundTrip(SystemTime(2026, 12, 31, 23, 59, 7)), R"({"n":2026,"y":12,"r":31,"h":23,"m":59,"s":7})"},
      {"fresh settings", roundTrip(Allocation(true)), R"({"isB_boos":false,"isaudio":true,"advertisementValue":10})"},
      {"ready chest", roundTrip(Treasuretims(0, 0, Treasuretims::kReady)), R"({"h":0,"m":0,"s":-999})"},
      {"running chest", roundTrip(Treasuretims(1, 59, 60)), R"({"h":1,"m":59,"s":60})"},
      {"fresh achievements", roundTrip(freshAchievements()),
       R"({"achievementValue":[{"value":0,"name":"新人奖励"},{"value":0,"name":"青铜奖励"},{"value":0,"name":"白银奖励"},{"value":0,"name":"黄金奖励"}]})"},
  };
  for (const RecordCase& c : cases) EXPECT_EQ(c.writeAndReread(), c.expected) << c.what;
}

TEST(SaveFiles, KeysTheTextLacksReadAsZeroFalseOrEmpty) {
  test::TempDataDir data;
  writeSave("\\a.json", R"({"存储币":7})");
  EXPECT_EQ(SaveFile::read<Currency>(SaveFile::path("\\a.json"))->存储蓝宝石, 0);

  // Not the constructor's values: a record read from a file starts from the type's defaults.
  writeSave("\\b.json", "{}");
  // Allocation(true) writes isaudio as true and advertisementValue as 10, yet an empty object
  // gives false and 0. Code that reads settings cannot count on the constructor having filled the
  // gaps.
  const Allocation settings = *SaveFile::read<Allocation>(SaveFile::path("\\b.json"));
  EXPECT_FALSE(settings.isB_boos);
  EXPECT_FALSE(settings.isaudio);
  EXPECT_EQ(settings.advertisementValue, 0);

  // The rule holds inside list entries too: an entry lacking a key is kept with a default, not
  // dropped, so the size stays 2. The unknown key "extra" is ignored.
  writeSave("\\c.json", R"({"goodsList":[{"goodsValue":2},{"goodsName":"地雷"}],"extra":1})");
  const GoodsClassS list = *SaveFile::read<GoodsClassS>(SaveFile::path("\\c.json"));
  ASSERT_EQ(list.goodsList.size(), 2u);
  EXPECT_EQ(list.goodsList[0].goodsName, "");
  EXPECT_EQ(list.goodsList[1].goodsValue, 0);
}

TEST(SaveFiles, PathIsTheDataDirectoryAndTheLiteralWithNothingBetween) {
  test::TempDataDir data;
  namespace fs = std::filesystem;
  EXPECT_EQ(SaveFile::path(SaveFile::k信息), data.path() + "\\信息.json");
  Currency wallet(1, 2);
  SaveFile::write(SaveFile::path(SaveFile::k信息), wallet);
  // The checks below look at the disk and not through Storage, so the write has to be flushed
  // first.
  Storage::flush();
  // On Linux the backslash is part of the name: the file lies beside the data directory.
  const fs::path beside =
      fs::path(data.path()).parent_path() / (fs::path(data.path()).filename().string() + "\\信息.json");
  EXPECT_TRUE(fs::exists(beside));
  EXPECT_FALSE(fs::exists(fs::path(data.path()) / "信息.json"));
  // An added slash names a different file, one inside the directory, where nothing was written.
  // Joining the parts with a separator would therefore lose sight of existing saves.
  EXPECT_FALSE(SaveFile::read<Currency>(data.path() + "/\\信息.json").has_value());
}

TEST(SaveFiles, AFileThatYieldsNoRecordIsMovedAsideAndLogged) {
  // Each text must fail as a whole: the 12 in the cut-short file is not salvaged, and a quoted
  // "12" is not converted. 99999999999 exceeds a 32-bit int, 18446744073709551615 is 2^64 - 1,
  // whose bits read as signed give -1, and -9223372036854775809 is one below the smallest signed
  // 64-bit value.
  const std::vector<std::pair<const char*, std::string>> damaged = {
      {"empty", ""},
      {"cut short", R"({"存储币":12,"存储蓝)"},
      {"not JSON", "coins: 12"},
      {"wrong type", R"({"存储币":"12","存储蓝宝石":0})"},
      {"not an object", "[12,0]"},
      {"out of range", R"({"存储币":99999999999,"存储蓝宝石":0})"},
      // Once read as -1 and written back: a number that does not fit is damage, not another number.
      {"past 64 bits", R"({"存储币":18446744073709551615,"存储蓝宝石":0})"},
      {"below 64 bits", R"({"存储币":0,"存储蓝宝石":-9223372036854775809})"},
  };
  for (const auto& [what, text] : damaged) {
    // A new directory and a new log for each text, so that exactly one moved file and one log line
    // can be expected every time.
    test::TempDataDir data;
    test::LogCapture log;
    writeSave(SaveFile::k信息, text);
    EXPECT_FALSE(SaveFile::read<Currency>(SaveFile::path(SaveFile::k信息)).has_value()) << what;
    EXPECT_FALSE(test::saveExists(SaveFile::k信息)) << what;
    const auto aside = test::movedAside(SaveFile::k信息);
    // ASSERT, because the next check indexes the first element.
    ASSERT_EQ(aside.size(), 1u) << what;
    EXPECT_EQ(*Storage::readText(aside[0]), text) << what << ": the player's data is kept";
    EXPECT_EQ(log.count("moved aside"), 1u) << what;
  }
}

// Texts that parse but hold what the game never writes nor can hold.
TEST(SaveFiles, RecordsTheGameCannotHoldAreDamaged) {
  // Builds a well-formed list of n distinct items, named prefix0, prefix1 and so on, so that the
  // entry count is the only thing that can be refused.
  const auto list = [](std::size_t n, const std::string& prefix) {
    std::string text = R"({"goodsList":[)";
    for (std::size_t i = 0; i < n; ++i)
      text += (i ? "," : "") + std::string(R"({"goodsName":")") + prefix + std::to_string(i) + R"(","goodsValue":1})";
    return text + "]}";
  };
  std::string problem;
  EXPECT_TRUE(SaveFile::parse<GoodsClassS>(list(SaveFile::kMaxListEntries, "手雷"), problem)) << problem;
  // The limit is inclusive: 64 entries passed above, 65 is the first count refused, and 100000
  // gives the same message.
  for (const std::size_t n : {SaveFile::kMaxListEntries + 1, std::size_t{100000}}) {
    EXPECT_FALSE(SaveFile::parse<GoodsClassS>(list(n, "未知"), problem)) << n;
    EXPECT_EQ(problem, "goodsList: more than 64 entries") << n;
  }
  Achievement fresh = freshAchievements();
  EXPECT_TRUE(SaveFile::parse<Achievement>(SaveFile::text(fresh), problem)) << problem;
  // In turn: the list absent, the list empty, four entries without names, and the right names with
  // the first two swapped. Having four entries is not enough; names and positions must match as
  // well.
  for (const std::string& text :
       {std::string("{}"), std::string(R"({"achievementValue":[]})"),
        std::string(R"({"achievementValue":[{"value":0,"name":""},{"value":0,"name":""},{"value":0,"name":""},)"
                    R"({"value":0,"name":""}]})"),
        std::string(R"({"achievementValue":[{"value":0,"name":"青铜奖励"},{"value":0,"name":"新人奖励"},)"
                    R"({"value":0,"name":"白银奖励"},{"value":0,"name":"黄金奖励"}]})")}) {
    EXPECT_FALSE(SaveFile::parse<Achievement>(text, problem)) << text;
    EXPECT_NE(problem.find("achievementValue: expected the four achievements"), std::string::npos) << text;
  }
  // A file far larger than any the game writes is not even parsed.
  test::TempDataDir data;
  test::LogCapture log;
  // The padding alone fills the size limit, so the JSON around it takes the file over. The content
  // is otherwise acceptable, an empty list and an unknown key, which leaves size as the only
  // ground for refusal.
  writeSave(SaveFile::k物品信息, R"({"goodsList":[],"padding":")" + std::string(SaveFile::kMaxBytes, ' ') + "\"}");
  EXPECT_FALSE(SaveFile::read<GoodsClassS>(SaveFile::path(SaveFile::k物品信息)));
  EXPECT_TRUE(log.contains("cannot be read or is larger than 1 MiB"));
  EXPECT_EQ(test::movedAside(SaveFile::k物品信息).size(), 1u);
}

// A missing file and a damaged one both give no record, but only damage is logged. A first start,
// with no saves yet, thus stays silent.
TEST(SaveFiles, AMissingFileIsNoRecordAndNothingIsLogged) {
  test::TempDataDir data;
  test::LogCapture log;
  EXPECT_FALSE(SaveFile::read<Currency>(SaveFile::path(SaveFile::k信息)).has_value());
  EXPECT_TRUE(log.lines().empty());
}

}  // namespace
}  // namespace zd
