// Bindings set in content: read by the content loader, remapped when a template is copied.

#include <gtest/gtest.h>

#include <fstream>

#include <gmock/gmock.h>

#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "tests/engine/ui/ui_fixture.h"

namespace zd::test {
namespace {

// Covers bindings that come from templates and content files, from lookup by name to the call a
// click makes. One test copies a template in memory, and the others write JSON to disk, load it
// through the content loader and either click the result or read the error text. Probe components
// record the calls they receive, which shows both that a binding resolved and which object it
// reached. Content has to be written before a scene is loaded, since writeContent also points the
// fixture at the new folder.
class BindingContentTest : public UiTest {
 protected:
  // Writes a content folder with one scene and one template into the test's data directory.
  void writeContent(const std::string& sceneJson, const std::string& templateJson) {
    // The file names are fixed, so a second call in one test replaces the earlier scene and
    // template. Tests refer to them as "shop" and "offer".
    const std::filesystem::path dir = std::filesystem::path(data.path()) / "content";
    std::filesystem::create_directories(dir / "scenes");
    std::filesystem::create_directories(dir / "templates");
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before useContent runs.
    std::ofstream(dir / "scenes" / "shop.json") << sceneJson;
    std::ofstream(dir / "templates" / "offer.json") << templateJson;
    useContent(dir.string());
  }
};

// Both references in the binding, its target and its entity argument, point into the template.
// Each has to be moved to the matching entity of the copy, or a click would reach the template's
// Probe or pass the template's button.
TEST_F(BindingContentTest, ACopiedTemplatesButtonCallsTheCopy) {
  Scene library("library");
  Entity& offer = library.createEntity("offer");
  offer.addComponent<RectTransform>();
  offer.addComponent<Probe>();
  Entity& buy = library.createEntity("buy", &offer);
  buy.addComponent<RectTransform>().sizeDelta = {40, 40};
  UiBinding b;
  b.target = &offer;
  b.component = "Probe";
  b.method = "Pick";
  b.entityValue = &buy;
  buy.addComponent<Button>().onClick = {b};

  Entity& root = canvas();
  Entity& first = scene().instantiate(offer, &root);
  Entity& second = scene().instantiate(offer, &root);
  // Moved 480 units apart so the 40-unit buttons do not overlap and the click can reach just the
  // one in the second copy.
  first.getComponent<RectTransform>()->anchoredPosition = {-240, 60};
  second.getComponent<RectTransform>()->anchoredPosition = {240, 60};
  first.name = "first";
  ui().click(0, centreOf(*second.find("buy")));

  EXPECT_TRUE(first.getComponent<Probe>()->calls.empty());
  EXPECT_TRUE(offer.getComponent<Probe>()->calls.empty());
  EXPECT_EQ(second.getComponent<Probe>()->calls, std::vector<std::string>{"Pick buy"});
  // The recorded text holds the name "buy", which both copies and the template share, so the
  // argument is also compared by identity.
  EXPECT_EQ(second.find("buy")->getComponent<Button>()->onClick[0].entityValue.get(), second.find("buy"));
}

TEST_F(BindingContentTest, ContentBindsControlsToMethodsByName) {
  // Targets are paths relative to the entity that holds the control: "../Shop" is a sibling and
  // "." is the entity itself. The template's root is named "offer" but its instance is looked up
  // as "Offer", the name given in the scene.
  writeContent(R"({"entities": [
    {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
      {"name": "Shop", "components": [{"type": "RectTransform"}, {"type": "Probe"}]},
      {"name": "Quantity", "components": [
        {"type": "RectTransform", "fields": {"anchoredPosition": [0, -300], "sizeDelta": [200, 20]}},
        {"type": "Slider", "fields": {"maxValue": 10, "wholeNumbers": true, "value": 42,
          "onValueChanged": [{"target": "../Shop", "component": "Probe", "method": "Amount", "passValue": true}]}}]},
      {"template": "offer", "name": "Offer"}]}]})",
               R"({"name": "offer", "components": [
    {"type": "RectTransform", "fields": {"anchoredPosition": [0, 300]}},
    {"type": "Probe"},
    {"type": "Button", "fields": {"onClick": [{"target": ".", "component": "Probe", "method": "Say", "stringValue": "买"}]}},
    {"type": "Image", "fields": {"sprite": "offer", "color": "#FF000080"}}]})");
  Scene& s = loadScene("shop");
  Probe* shop = s.findPath("/Canvas/Shop")->getComponent<Probe>();
  auto* slider = s.findPath("/Canvas/Quantity")->getComponent<Slider>();
  EXPECT_EQ(slider->value(), 10.0f);  // the value from content is brought into the range

  ui().click(0, {960, 540 + 300});
  // The slider is 200 wide and centred at x 960, so it starts at 860. A press at 1010 gives (1010
  // - 860) / 200 * 10 = 7.5, which whole numbers round to 8.
  ui().click(0, {960 + 50, 540 - 300});
  EXPECT_EQ(s.findPath("/Canvas/Offer")->getComponent<Probe>()->calls, std::vector<std::string>{"Say 买"});
  EXPECT_EQ(shop->calls, std::vector<std::string>{"Amount 8"});
}

// Every call by name that content sets up resolves when its file loads, or the load fails naming
// the file, the entity and the name; nothing of the scene is built.
TEST_F(BindingContentTest, ACallByNameThatDoesNotResolveFailsTheLoadNamingFileEntityAndName) {
  const std::string offer = R"({"name": "offer", "components": [{"type": "RectTransform"}]})";
  // Splices one component into the Buy entity, next to a Shop whose Probe can serve as a target,
  // so the cases differ just in the part that fails.
  auto shopWith = [](const std::string& component) {
    return R"({"entities": [{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
      {"name": "Shop", "components": [{"type": "RectTransform"}, {"type": "Probe"}]},
      {"name": "Buy", "components": [{"type": "RectTransform"}, )" + component + "]}]}]}";
  };
  // The text goes inside the onClick array, so a caller can pass several bindings separated by
  // commas.
  auto button = [](const std::string& binding) { return R"({"type": "Button", "fields": {"onClick": [)" + binding + "]}}"; };
  struct Case {
    std::string scene;
    std::string offer;
    // Fragments that must all occur in the error text; the wording around them is free to change.
    std::vector<std::string> mentions;
  };
  // The second case has a good binding first, so its error must carry index 1. The last case
  // breaks the template instead of the scene: the error names offer.json and a path that starts at
  // the template's root, not at the canvas.
  const std::vector<Case> cases = {
      {shopWith(button(R"({"target": "../Shop", "component": "Probe", "method": "Pong"})")), offer,
       {"shop.json", "/Canvas/Buy", "Button.onClick[0]", "Probe has no method \"Pong\""}},
      {shopWith(button(R"({"target": "../Shop", "component": "Probe", "method": "Ping"}, {"target": "../Shop", "component": "Shopkeeper", "method": "Ping"})")),
       offer, {"shop.json", "/Canvas/Buy", "Button.onClick[1]", "/Canvas/Shop has no component Shopkeeper"}},
      {shopWith(button(R"({"component": "Probe", "method": "Ping"})")), offer,
       {"shop.json", "/Canvas/Buy", "Button.onClick[0]", "Probe.Ping has no target"}},
      {shopWith(button(R"({"target": "../Shop", "method": "Ping"})")), offer,
       {"shop.json", "/Canvas/Buy", "Button.onClick[0]", "names no component"}},
      {shopWith(R"({"type": "Slider", "fields": {"onValueChanged": [{"target": "../Shop", "component": "Probe", "method": "Say", "passValue": true}]}})"),
       offer, {"shop.json", "/Canvas/Buy", "Slider.onValueChanged[0]", "Probe.Say cannot take the control's value"}},
      {R"({"entities": [{"template": "offer", "name": "Offer"}]})",
       R"({"name": "offer", "components": [{"type": "RectTransform"}, {"type": "Probe"},
         {"type": "Button", "fields": {"onClick": [{"target": ".", "component": "Probe", "method": "Buy"}]}}]})",
       {"offer.json", "/offer", "Button.onClick[0]", "Probe has no method \"Buy\""}},
  };
  for (const Case& c : cases) {
    writeContent(c.scene, c.offer);
    try {
      content->loadScene("shop");
      // A load that succeeds is recorded without ending the test, so the remaining cases still
      // run. An exception of another type is not caught here and fails the test.
      ADD_FAILURE() << c.scene << " loaded";
    } catch (const ContentError& e) {
      for (const std::string& m : c.mentions) EXPECT_THAT(e.what(), ::testing::HasSubstr(m)) << c.scene;
    }
  }
}

}  // namespace
}  // namespace zd::test
