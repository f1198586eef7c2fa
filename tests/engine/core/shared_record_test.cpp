// Shared records in field reflection: data creates them, other visitors leave an absent one
// absent, and every holder of the pointer sees one record.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/json_fields.h"

namespace zd {
namespace {

struct Item {
  int count = 0;
  void fields(FieldVisitor& v) { field(v, "count", count); }
};

struct Holder {
  std::shared_ptr<Item> current;
  std::vector<std::shared_ptr<Item>> list;
  void fields(FieldVisitor& v) {
    field(v, "current", current);
    field(v, "list", list);
  }
};

TEST(SharedRecords, ReadingCreatesThemAndWritingLeavesAnAbsentOneAbsent) {
  Holder h;
  EXPECT_EQ(fromJson(nlohmann::json::parse(R"({"list":[{"count":2},{}]})"), h), "");
  EXPECT_FALSE(h.current) << "a key the data lacks creates nothing";
  ASSERT_EQ(h.list.size(), 2u);
  ASSERT_TRUE(h.list[0] && h.list[1]);
  EXPECT_EQ(h.list[0]->count, 2);

  EXPECT_EQ(toJson(h).dump(), R"({"current":{},"list":[{"count":2},{"count":0}]})");
  EXPECT_FALSE(h.current) << "writing does not create the record";

  h.current = h.list[0];
  h.current->count = 5;
  EXPECT_EQ(h.list[0]->count, 5);
}

}  // namespace
}  // namespace zd
