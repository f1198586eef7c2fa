// The items' battle templates as shipped: each is named as its lobby tile and the item bar name
// it, carries its prop component with every reference it needs, and rides in the carrier.

#include <gtest/gtest.h>

#include "engine/physics/rigidbody.h"
#include "tests/game/props/props_fixture.h"
#include "tests/support/required_references.h"

namespace zd::test {
namespace {

const std::pair<const char*, const char*> kItems[] = {
    {"手榴弹", "Prop手榴弹"},         {"导弹", "Prop导弹"},         {"剧烈燃烧弹", "Prop剧烈燃烧弹"},
    {"鞭炮", "Prop鞭炮"},             {"油桶", "Prop油桶"},         {"自爆弹", "Selfexplosion"},
    {"地雷", "地雷"},                 {"冰冻弹", "Ice_Selfexplosion"}, {"冰手榴弹", "Prop冰手榴弹"},
    {"毒气木桶", "Prop毒气木桶"},     {"致幻烟雾弹", "Prop致幻烟雾弹"}, {"血石", "Prop血石"},
    {"长枪", "Prop长枪"},             {"飞镖", "Prop飞镖"},
};

TEST_F(PropsTest, EveryItemTemplateCarriesItsPropWithItsReferencesSet) {
  for (const auto& [item, type] : kItems) {
    SCOPED_TRACE(item);
    Entity& root = content->templateRoot(item);
    EXPECT_EQ(root.name, item) << "the item's name is its template's name";
    Component* prop = nullptr;
    for (auto& c : root.components())
      if (c->typeName() == type) prop = c.get();
    ASSERT_TRUE(prop) << "carries " << type;
    EmptyRequiredReferences check;
    prop->fields(check);
    EXPECT_TRUE(check.empty.empty()) << check.empty.front();
    EXPECT_EQ(root.layer, 11) << "on the Prop layer";
  }
  Entity& carrier = content->templateRoot("道具载体");
  ASSERT_TRUE(carrier.getComponent<Rigidbody>());
  EXPECT_FALSE(carrier.getComponent<Rigidbody>()->isKinematic) << "the carrier falls and lands";
  EXPECT_TRUE(carrier.getComponent<BoxCollider>());
  EXPECT_EQ(carrier.layer, 12) << "on the Carrier layer";
}

}  // namespace
}  // namespace zd::test
