// Bindings set in content: read by the content loader, remapped when a template is copied.

#include <gtest/gtest.h>

#include <fstream>

#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "tests/engine/ui/ui_fixture.h"

namespace zd::test {
namespace {

class BindingContentTest : public UiTest {
 protected:
  // Writes a content folder with one scene and one template into the test's data directory.
  void writeContent(const std::string& sceneJson, const std::string& templateJson) {
    const std::filesystem::path dir = std::filesystem::path(data.path()) / "content";
    std::filesystem::create_directories(dir / "scenes");
    std::filesystem::create_directories(dir / "templates");
    std::ofstream(dir / "scenes" / "shop.json") << sceneJson;
    std::ofstream(dir / "templates" / "offer.json") << templateJson;
    useContent(dir.string());
  }
};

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
  first.getComponent<RectTransform>()->anchoredPosition = {-240, 60};
  second.getComponent<RectTransform>()->anchoredPosition = {240, 60};
  first.name = "first";
  ui().click(0, centreOf(*second.find("buy")));

  EXPECT_TRUE(first.getComponent<Probe>()->calls.empty());
  EXPECT_TRUE(offer.getComponent<Probe>()->calls.empty());
  EXPECT_EQ(second.getComponent<Probe>()->calls, std::vector<std::string>{"Pick buy"});
  EXPECT_EQ(second.find("buy")->getComponent<Button>()->onClick[0].entityValue.get(), second.find("buy"));
}

TEST_F(BindingContentTest, ContentBindsControlsToMethodsByName) {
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
  ui().click(0, {960 + 50, 540 - 300});
  EXPECT_EQ(s.findPath("/Canvas/Offer")->getComponent<Probe>()->calls, std::vector<std::string>{"Say 买"});
  EXPECT_EQ(shop->calls, std::vector<std::string>{"Amount 8"});
}

}  // namespace
}  // namespace zd::test
