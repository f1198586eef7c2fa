// Every shipped scene, loaded as the game loads it: no component is left without a reference
// that it lists as required. Catches a template or scene that forgets to wire a button or a store.

#include <filesystem>

#include <gtest/gtest.h>

#include "engine/core/content_loader.h"
#include "engine/core/entity.h"
#include "game/game_types.h"
#include "tests/support/scene_fixture.h"

namespace zd::test {
namespace {

// Collects the names of the required references that are empty.
class EmptyRequiredReferences final : public FieldVisitor {
 public:
  std::vector<std::string> empty;

  void value(const char*, FieldValue) override {}
  void record(const char*, RecordAccess& record) override { record.visit(*this); }
  void list(const char*, ListAccess&) override {}
  void requiredReference(const char* name, RefBase& ref) override {
    if (!ref.object()) empty.emplace_back(name);
  }
};

void collect(Entity& e, std::vector<std::string>& faults) {
  for (const auto& c : e.components()) {
    EmptyRequiredReferences check;
    c->fields(check);
    for (const std::string& name : check.empty)
      faults.push_back(e.path() + " " + std::string(c->typeName()) + "." + name);
  }
  for (Entity* child : e.transform().children()) collect(*child, faults);
}

TEST(ShippedScenesTest, EveryRequiredReferenceIsSet) {
  registerGameTypes();
  ContentLoader content(ZD_TEST_CONTENT_DIR);
  int scenes = 0;
  for (const auto& file : std::filesystem::directory_iterator(content.contentDir() / "scenes")) {
    if (file.path().extension() != ".json") continue;
    const std::string name = file.path().stem().string();
    std::unique_ptr<Scene> scene = content.loadScene(name);
    std::vector<std::string> faults;
    for (Entity* root : scene->roots()) collect(*root, faults);
    std::string listed;
    for (const std::string& f : faults) listed += "\n  " + f;
    EXPECT_TRUE(faults.empty()) << "scene " << name << " leaves empty:" << listed;
    ++scenes;
  }
  EXPECT_GE(scenes, 2);
}

}  // namespace
}  // namespace zd::test
