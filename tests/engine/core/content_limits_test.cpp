// Content that is too deep, of the wrong shape or that names what is not there: each gives a
// ContentError naming the file that is wrong, never a crash.

#include <filesystem>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/content_loader.h"
#include "engine/core/storage.h"
#include "tests/engine/core/recorder.h"
#include "tests/support/scene_fixture.h"

namespace zd::test {
namespace {

using ::testing::HasSubstr;
using json = nlohmann::json;

class ContentLimitsTest : public ::testing::Test {
 protected:
  ContentLimitsTest() {
    registerRecorders();
    dir = data.path() + "/content";
    write("templates/holder.json", R"({"children": [{"name": "Part", "components": [{"type": "Recorder"}]}]})");
  }
  // The loader reads the files straight from the disk.
  void write(const std::string& file, const std::string& text) {
    Storage::writeText(dir + "/" + file, text);
    Storage::flush();
  }
  // Loads scene `name`; returns the error text, or "" when it loaded.
  std::string loadError(const std::string& name) {
    ContentLoader loader(dir);
    try {
      loader.loadScene(name);
      return "";
    } catch (const ContentError& e) {
      return e.what();
    }
  }
  // A scene of a chain of `depth` entities, each the only child of the one before; written as
  // text, since the JSON library's own writer recurses once per level.
  static std::string chain(int depth) {
    std::string text = R"({"entities":[)";
    for (int i = 1; i < depth; ++i) text += R"({"name":"E","children":[)";
    text += R"({"name":"E"})";
    for (int i = 1; i < depth; ++i) text += "]}";
    return text + "]}";
  }

  TempDataDir data;
  std::string dir;
};

TEST_F(ContentLimitsTest, ChildrenNestedPastTheLimitAreAnErrorNotAStackOverflow) {
  write("scenes/deepest.json", chain(ContentLoader::kMaxDepth));
  EXPECT_EQ(loadError("deepest"), "");
  // One level more, and the depth that overflowed the stack before.
  for (const int depth : {ContentLoader::kMaxDepth + 1, 10000}) {
    write("scenes/deep.json", chain(depth));
    const std::string error = loadError("deep");
    EXPECT_THAT(error, HasSubstr("deep.json")) << depth;
    EXPECT_THAT(error, HasSubstr("children nested deeper than 64 levels")) << depth;
  }
}

TEST_F(ContentLimitsTest, AWideSceneOfThirtyThousandEntitiesBuilds) {
  json children = json::array();
  for (int i = 0; i < 30000; ++i) children.push_back({{"name", "C" + std::to_string(i)}});
  write("scenes/wide.json", json{{"entities", {{{"name", "Root"}, {"children", children}}}}}.dump());
  ContentLoader loader(dir);
  EXPECT_EQ(loader.loadScene("wide")->findPath("/Root/C29999")->name, "C29999");
}

TEST_F(ContentLimitsTest, ErrorsNameTheFileTheEntityAndTheField) {
  struct Case {
    std::string scene;
    std::string text;
    std::vector<std::string> mentions;
  };
  const std::vector<Case> cases = {
      {"path_number", R"({"entities":[{"template":"holder","name":"H","overrides":[{"path":7,"type":"Recorder"}]}]})",
       {"path_number.json", "/H", "overrides: path: expected a child's path as a string"}},
      {"path_object", R"({"entities":[{"template":"holder","name":"H","overrides":[{"path":{},"type":"Recorder"}]}]})",
       {"path_object.json", "/H", "overrides: path"}},
      {"unknown_template", R"({"entities":[{"name":"Root","children":[{"template":"missing","name":"X"}]}]})",
       {"unknown_template.json", "/Root/X", "unknown template \"missing\"", "templates/missing.json"}},
      {"template_reference", R"({"entities":[{"name":"R","components":[{"type":"Recorder","fields":{"other":"template:gone"}}]}]})",
       {"template_reference.json", "/R: Recorder.other", "unknown template \"gone\""}},
      {"lost_child", R"({"entities":[{"template":"holder","name":"H","overrides":[{"path":"Icon","type":"Recorder"}]}]})",
       {"lost_child.json", "/H", "template \"holder\"", "templates/holder.json", "has no child \"Icon\""}},
      {"huge_integer", R"({"entities":[{"name":"R","components":[{"type":"Recorder","fields":{"counter":18446744073709551615}}]}]})",
       {"huge_integer.json", "/R: Recorder.counter", "expected an integer from -2147483648 to 2147483647"}},
  };
  for (const Case& c : cases) {
    write("scenes/" + c.scene + ".json", c.text);
    const std::string error = loadError(c.scene);
    for (const std::string& m : c.mentions) EXPECT_THAT(error, HasSubstr(m)) << c.scene;
  }
}

TEST_F(ContentLimitsTest, ABrokenTemplateIsBlamedOnItsOwnFileEachTime) {
  write("templates/bad.json", R"({"children":[{"name":"Part","components":[{"type":"Recorder","fields":{"counter":"x"}}]}]})");
  write("scenes/uses_bad.json", R"({"entities":[{"template":"bad","name":"B"}]})");
  ContentLoader loader(dir);
  for (int attempt = 0; attempt < 2; ++attempt) {
    try {
      loader.loadScene("uses_bad");
      ADD_FAILURE() << "loaded";
    } catch (const ContentError& e) {
      EXPECT_THAT(e.what(), HasSubstr("templates/bad.json: /bad/Part: Recorder.counter")) << attempt;
    }
  }
}

}  // namespace
}  // namespace zd::test
