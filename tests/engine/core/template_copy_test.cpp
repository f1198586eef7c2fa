// Copying an entity tree: references inside the copied tree point at the copies, references
// outside it keep their targets; the copy is created like any new entity.

#include <gtest/gtest.h>

#include "engine/core/scene.h"
#include "tests/engine/core/recorder.h"
#include "tests/support/scene_fixture.h"

namespace zd::test {
namespace {

// Holds references of several kinds, also inside a list and a record.
class Holder : public Component {
 public:
  // A plain record with a non-virtual fields(). The visitor gets to the reference in each list
  // element through it, by way of the slots entry in Holder::fields.
  struct Slot {
    Ref<Entity> target;
    int count = 0;
    void fields(FieldVisitor& v) {
      field(v, "target", target);
      field(v, "count", count);
    }
  };
  Ref<Entity> child;
  Ref<Recorder> childRecorder;
  Ref<Entity> outside;
  std::vector<Slot> slots;
  void fields(FieldVisitor& v) override {
    field(v, "child", child);
    field(v, "childRecorder", childRecorder);
    field(v, "outside", outside);
    field(v, "slots", slots);
  }
};

class TemplateCopyTest : public SceneTest {
 protected:
  // The order matters: both component types are registered before the scene is made, and the hook
  // log is cleared last, so a test can compare the whole log with just the hooks it caused itself.
  TemplateCopyTest() {
    registerRecorders();
    TypeRegistry::instance().component<Holder>("Holder");
    newScene();
    hookLog().clear();
  }
};

TEST_F(TemplateCopyTest, CopyRemapsReferencesInsideTheTreeAndKeepsOutsideOnes) {
  Scene library("library");
  // Lives in the running scene while the template lives in library, so the kept reference also
  // crosses from one scene to another.
  Entity& outside = scene().createEntity("outside");
  Entity& root = library.createEntity("monster");
  Entity& weapon = library.createEntity("weapon", &root);
  auto& rec = weapon.addComponent<Recorder>();
  rec.label = "weapon";
  auto& holder = root.addComponent<Holder>();
  holder.child = &weapon;
  holder.childRecorder = &rec;
  holder.outside = &outside;
  // One target inside the tree and one outside it, in the same list: the choice between remapping
  // and keeping has to be made per element. The counts 2 and 3 show that plain values travel
  // along.
  holder.slots = {{&weapon, 2}, {&outside, 3}};

  // glm::quat takes w first, so 1, 0, 0, 0 is the identity rotation.
  Entity& copy = scene().instantiate(root, glm::vec3(1, 2, 3), glm::quat(1, 0, 0, 0));
  auto* h = copy.getComponent<Holder>();
  ASSERT_NE(h, nullptr);
  Entity* copiedWeapon = copy.find("weapon");
  ASSERT_NE(copiedWeapon, nullptr);
  // Without this check, the comparisons with copiedWeapon below would also pass if the references
  // still pointed at the template.
  EXPECT_NE(copiedWeapon, &weapon);
  EXPECT_EQ(h->child.get(), copiedWeapon);
  EXPECT_EQ(h->childRecorder.get(), copiedWeapon->getComponent<Recorder>());
  EXPECT_EQ(h->outside.get(), &outside);
  ASSERT_EQ(h->slots.size(), 2u);
  EXPECT_EQ(h->slots[0].target.get(), copiedWeapon);
  EXPECT_EQ(h->slots[0].count, 2);
  EXPECT_EQ(h->slots[1].target.get(), &outside);
  EXPECT_EQ(copy.transform().position(), glm::vec3(1, 2, 3));
  // The original is untouched.
  EXPECT_EQ(holder.child.get(), &weapon);
  // The copy runs; the template never does.
  EXPECT_EQ(hookLog(), (std::vector<std::string>{"weapon.create", "weapon.enable"}));
}

// Keeps one shared record twice, as an item bar and its selection share an item.
class SharedHolder : public Component {
 public:
  struct Item {
    int count = 0;
    Ref<Entity> icon;
    void fields(FieldVisitor& v) {
      field(v, "count", count);
      field(v, "icon", icon);
    }
  };
  std::vector<std::shared_ptr<Item>> items;
  std::shared_ptr<Item> selected;
  void fields(FieldVisitor& v) override {
    field(v, "items", items);
    field(v, "selected", selected);
  }
};

TEST_F(TemplateCopyTest, CopyGetsSharedRecordsOfItsOwnAndKeepsThemSharedWithinTheCopy) {
  TypeRegistry::instance().component<SharedHolder>("SharedHolder");
  Scene library("library");
  Entity& root = library.createEntity("bar");
  Entity& icon = library.createEntity("icon", &root);
  auto& holder = root.addComponent<SharedHolder>();
  // The record is reached by two pointers, items[0] and selected, and itself holds a reference
  // into the tree.
  holder.items = {std::make_shared<SharedHolder::Item>(SharedHolder::Item{3, &icon})};
  holder.selected = holder.items[0];

  auto* copy = scene().instantiate(root).getComponent<SharedHolder>();
  ASSERT_EQ(copy->items.size(), 1u);
  EXPECT_NE(copy->items[0], holder.items[0]);
  // Compares pointers, not contents: two separate records, each with count 3, would fail here.
  EXPECT_EQ(copy->selected, copy->items[0]);
  EXPECT_EQ(copy->items[0]->icon.get(), copy->entity().find("icon"));
  // Written through selected, the 9 lands in the copy's one record, while the template's stays at
  // 3.
  copy->selected->count = 9;
  EXPECT_EQ(holder.items[0]->count, 3);
}

TEST_F(TemplateCopyTest, CopiesOfACopyAreIndependent) {
  Entity& a = scene().createEntity("a");
  addRecorder(a, "a").counter = 4;
  Entity& b = scene().instantiate(a);
  b.getComponent<Recorder>()->counter = 9;
  EXPECT_EQ(a.getComponent<Recorder>()->counter, 4);
  // Both entities are named "a", so the lookup below can tell them apart only once the original is
  // gone.
  scene().destroy(a);
  runFrames(1);
  EXPECT_EQ(b.getComponent<Recorder>()->counter, 9);
  EXPECT_EQ(scene().find("a"), &b);  // a copy keeps the name
}

}  // namespace
}  // namespace zd::test
