// The overlay's inspector reads a component's fields through its field visitor: every kind of
// member becomes a row with the right name, kind and text; records and lists nest; references
// name their target and read "none" once it is gone.

#include "engine/render/gl/inspector_rows.h"

#include <gtest/gtest.h>

#include "engine/core/type_registry.h"
#include "tests/support/scene_fixture.h"

namespace zd::test {
namespace {

// field() gets no names for the values, so the row shows the underlying number: Angry is an Int
// row reading 1.
enum class Mood { Calm, Angry };

// Visited both as a single record and as a list element; label before at is also the order of the
// child rows.
struct Point {
  std::string label;
  glm::vec2 at{0.0f};
  void fields(FieldVisitor& v) {
    field(v, "label", label);
    field(v, "at", at);
  }
};

class Inspected : public Component {
 public:
  bool armed = true;
  int count = -3;
  // 200 is above the signed byte maximum of 127: read as signed it would show -56, and printed as
  // a character it would show no digits.
  std::uint8_t level = 200;
  float speed = 2.5f;
  std::string title = "门 50%";
  glm::vec3 centre{1.0f, -2.0f, 0.25f};
  glm::vec4 colour{1.0f, 0.5f, 0.0f, 1.0f};
  Mood mood = Mood::Angry;
  Ref<Entity> target;
  Ref<Inspected> peer;
  Point home;
  std::shared_ptr<Point> shared;  // absent
  std::vector<int> hits{4, 5};
  std::vector<Point> route{{"a", {1, 2}}};

  // The order of these calls is the order of the rows, and the table in the first test follows it,
  // so a new member needs an entry in both.
  void fields(FieldVisitor& v) override {
    field(v, "armed", armed);
    field(v, "count", count);
    field(v, "level", level);
    field(v, "speed", speed);
    field(v, "title", title);
    field(v, "centre", centre);
    field(v, "colour", colour);
    field(v, "mood", mood);
    field(v, "target", target);
    field(v, "peer", peer);
    field(v, "home", home);
    field(v, "shared", shared);
    field(v, "hits", hits);
    field(v, "route", route);
  }
};

class InspectorRowsTest : public SceneTest {
 protected:
  // The type is registered before a component of it is added, and the registered name appears in
  // the peer row's text. The tower sits under Base, hence the path /Base/塔. Both references lead
  // to it, target to the entity and peer to a component on it, so destroying the tower clears both
  // while Holder and the inspected component live on.
  InspectorRowsTest() {
    TypeRegistry::instance().component<Inspected>("Inspected");
    Entity& holder = newScene().createEntity("Holder");
    inspected = &holder.addComponent<Inspected>();
    Entity& tower = scene().createEntity("塔", &scene().createEntity("Base"));
    inspected->target = &tower;
    inspected->peer = &tower.addComponent<Inspected>();
  }
  // Searches one level only, without descending into children. The result refers into the given
  // vector, which must outlive it.
  const FieldRow& row(const std::vector<FieldRow>& rows, const std::string& name) {
    for (const FieldRow& r : rows)
      if (r.name == name) return r;
    ADD_FAILURE() << "no row " << name;
    return rows.front();
  }

  Inspected* inspected = nullptr;
};

TEST_F(InspectorRowsTest, EveryFieldIsARowInDeclarationOrderWithItsKindAndText) {
  const std::vector<FieldRow> rows = inspectorRows(*inspected);
  struct Case {
    const char* name;
    FieldKind kind;
    const char* text;
  };
  const Case cases[] = {
      {"armed", FieldKind::Bool, "true"},
      {"count", FieldKind::Int, "-3"},
      {"level", FieldKind::Byte, "200"},
      {"speed", FieldKind::Float, "2.5"},
      {"title", FieldKind::Text, "门 50%"},
      {"centre", FieldKind::Vec3, "(1, -2, 0.25)"},
      {"colour", FieldKind::Vec4, "(1, 0.5, 0, 1)"},
      {"mood", FieldKind::Int, "1"},
      {"target", FieldKind::Ref, "/Base/塔"},
      {"peer", FieldKind::Ref, "/Base/塔 (Inspected)"},
      {"home", FieldKind::Record, ""},
      {"shared", FieldKind::Record, ""},
      {"hits", FieldKind::List, "2 items"},
      {"route", FieldKind::List, "1 item"},
  };
  // Stops on a mismatch, because the loop uses one index for both arrays.
  ASSERT_EQ(rows.size(), std::size(cases));
  for (std::size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(cases[i].name);
    EXPECT_EQ(rows[i].name, cases[i].name);
    EXPECT_EQ(rows[i].kind, cases[i].kind);
    EXPECT_EQ(rows[i].text, cases[i].text);
  }
}

TEST_F(InspectorRowsTest, RecordsAndListsNestTheirFieldsAndElements) {
  inspected->home = {"家", {3, 4}};
  const std::vector<FieldRow> rows = inspectorRows(*inspected);

  const FieldRow& home = row(rows, "home");
  ASSERT_EQ(home.children.size(), 2u);
  EXPECT_EQ(home.children[0].text, "家");
  EXPECT_EQ(home.children[1].name, "at");
  EXPECT_EQ(home.children[1].kind, FieldKind::Vec2);
  EXPECT_EQ(home.children[1].text, "(3, 4)");
  EXPECT_TRUE(row(rows, "shared").children.empty()) << "an absent shared record is shown, not created";
  EXPECT_FALSE(inspected->shared);

  const FieldRow& hits = row(rows, "hits");
  ASSERT_EQ(hits.children.size(), 2u);
  EXPECT_EQ(hits.children[0].name, "[0]");
  EXPECT_EQ(hits.children[1].name, "[1]");
  EXPECT_EQ(hits.children[1].text, "5");

  // Nesting goes two levels deep here: the list holds the row [0], itself a record with label and
  // at as children.
  const FieldRow& route = row(rows, "route");
  ASSERT_EQ(route.children.size(), 1u);
  EXPECT_EQ(route.children[0].name, "[0]");
  EXPECT_EQ(route.children[0].kind, FieldKind::Record);
  ASSERT_EQ(route.children[0].children.size(), 2u);
  EXPECT_EQ(route.children[0].children[0].text, "a");
}

TEST_F(InspectorRowsTest, ReferencesReadNoneOnceTheirTargetIsDestroyed) {
  scene().destroy(*inspected->target);
  // The frame lets the destroy take effect before the rows are read.
  runFrames(1);
  const std::vector<FieldRow> rows = inspectorRows(*inspected);
  EXPECT_EQ(row(rows, "target").text, "none");
  EXPECT_EQ(row(rows, "peer").text, "none");
}

TEST_F(InspectorRowsTest, ALeafRowPointsAtTheMemberItShows) {
  // A leaf row's value is a variant of pointers into the live component, so writing through one
  // changes the member without rebuilding the rows. std::get also checks the pointer's type and
  // throws if the row holds another.
  std::vector<FieldRow> rows = inspectorRows(*inspected);
  *std::get<float*>(row(rows, "speed").value) = 7.0f;
  *std::get<std::string*>(row(rows, "title").value) = "新";
  *std::get<int*>(row(row(rows, "hits").children, "[0]").value) = 9;
  EXPECT_EQ(inspected->speed, 7.0f);
  EXPECT_EQ(inspected->title, "新");
  EXPECT_EQ(inspected->hits[0], 9);
}

}  // namespace
}  // namespace zd::test
