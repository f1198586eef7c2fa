/*
 * Checks how a sprite registry loads its JSON and how UTF-8 text is decoded into code points. The
 * sprite tests write JSON to a file in a temporary directory, load it and look sprites up by name,
 * or check the error text when the load is refused. The decoding test needs no file and compares
 * whole strings.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/render/gl/text_layout.h"
#include "engine/render/sprite_registry.h"
#include "tests/support/scene_fixture.h"

namespace zd::test {
namespace {

class SpriteFile : public ::testing::Test {
 protected:
  // The stream is a temporary, so the file is flushed and closed before the path is returned and
  // can be loaded at once. Each call overwrites the same file.
  std::string write(const std::string& text) {
    const std::string path = data.path() + "/sprites.json";
    std::ofstream(path) << text;
    return path;
  }
  TempDataDir data;
  SpriteRegistry sprites;
  std::string error;
};

TEST_F(SpriteFile, NamesShapesColoursAndGlyphs) {
  ASSERT_TRUE(sprites.load(write(R"({"coin": {"shape": "circle", "color": "#FFCC00", "glyph": "币"},
                                     "bar": {"color": [0, 0, 0, 0.5]}})"),
                           error))
      << error;
  ASSERT_EQ(sprites.size(), 2u);
  const Sprite* coin = sprites.find("coin");
  ASSERT_TRUE(coin);
  EXPECT_EQ(coin->shapeKind(), SpriteShape::Circle);
  EXPECT_EQ(coin->glyph, "币");
  // Hex CC is 204, and 204 / 255 = 0.8.
  EXPECT_FLOAT_EQ(coin->color.g, 0.8f);
  // "bar" names no shape, so this is the default.
  EXPECT_EQ(sprites.find("bar")->shapeKind(), SpriteShape::Rect);
  EXPECT_FALSE(sprites.find("gem"));
}

TEST_F(SpriteFile, LayersKeepTheirOrderPlaceAndTurn) {
  ASSERT_TRUE(sprites.load(write(R"({"grenade": {"layers": [
      {"shape": "circle", "color": "#4E7A3A", "rect": [0.2, 0.1, 0.6, 0.6]},
      {"shape": "triangle", "rect": [0.4, 0.7, 0.2, 0.2], "rotation": -30}]}})"),
                           error))
      << error;
  const Sprite& grenade = *sprites.find("grenade");
  ASSERT_EQ(grenade.layers.size(), 2u);
  EXPECT_EQ(grenade.layers[0].shapeKind(), SpriteShape::Circle);
  EXPECT_FLOAT_EQ(grenade.layers[0].rect.z, 0.6f);
  EXPECT_EQ(grenade.layers[1].shapeKind(), SpriteShape::Triangle);
  EXPECT_FLOAT_EQ(grenade.layers[1].rotation, -30.0f);
}

TEST_F(SpriteFile, MissingFileMeansNoSprites) {
  // An absent file counts as success with an empty registry, unlike a damaged one.
  EXPECT_TRUE(sprites.load(data.path() + "/none.json", error));
  EXPECT_EQ(sprites.size(), 0u);
}

TEST_F(SpriteFile, DamagedFilesAreRefusedWithTheirPlace) {
  struct Case {
    const char* text;
    const char* message;
  };
  for (const Case& c : {Case{"{\"coin\": ", "not a JSON object"},
                        Case{"[1, 2]", "not a JSON object"},
                        Case{R"({"coin": {"shape": "star"}})", "sprite \"coin\": shape: \"star\""},
                        Case{R"({"coin": {"colour": "#FFFFFF"}})", "sprite \"coin\""},
                        Case{R"({"coin": {"color": "yellow"}})", "sprite \"coin\": color"},
                        Case{R"({"coin": 3})", "sprite \"coin\": expected an object"},
                        Case{R"({"gem": {"layers": [{"shape": "circle"}, {"shape": "star"}]}})",
                             "sprite \"gem\": layers[1]: shape: \"star\""}}) {
    // The path is the same for every case, so a message left from the case before would satisfy
    // the path check.
    error.clear();
    const std::string path = write(c.text);
    EXPECT_FALSE(sprites.load(path, error)) << c.text;
    EXPECT_NE(error.find(path), std::string::npos) << error;
    EXPECT_NE(error.find(c.message), std::string::npos) << error;
    EXPECT_EQ(sprites.size(), 0u);
  }
}

TEST(Utf8, DecodesChineseAndReplacesBrokenBytes) {
  EXPECT_EQ(decodeUtf8("A红"), std::u32string(U"A红"));
  EXPECT_EQ(decodeUtf8("币\xF0\x9F\x98\x80"), std::u32string(U"币\U0001F600"));
  // Each byte of the unfinished sequence gives its own replacement character.
  EXPECT_EQ(decodeUtf8("\xE7\xBA"), std::u32string(U"\uFFFD\uFFFD"));  // cut short
  EXPECT_EQ(decodeUtf8("a\xFFz"), std::u32string(U"a\uFFFDz"));
  // The literal is split because "a" is a hex digit and would otherwise join the escape. The
  // letter after the broken lead byte must survive.
  EXPECT_EQ(decodeUtf8("\xE7" "a"), std::u32string(U"\uFFFDa"));
}

}  // namespace
}  // namespace zd::test
