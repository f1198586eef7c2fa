// Colour markup in texts splits into coloured runs; markup that does not parse stays as text.

#include <gtest/gtest.h>

#include "engine/ui/text.h"
#include "tests/engine/ui/ui_fixture.h"

namespace zd::test {
namespace {

// Compares whole lists of runs, text and colour together, from parseColourMarkup and from
// Text::runs. Colours are matched with exact equality, so rgb divides each 0 to 255 channel by
// 255.0f to arrive at the same floats.
glm::vec4 rgb(int r, int g, int b, float a = 1.0f) { return {r / 255.0f, g / 255.0f, b / 255.0f, a}; }

TEST(TextMarkup, SplitsTextIntoColouredRuns) {
  const glm::vec4 d(1.0f);
  const glm::vec4 red = rgb(255, 0, 0);
  const glm::vec4 green = rgb(0, 255, 0);
  struct Case {
    std::string text;
    std::vector<TextRun> runs;
  };
  // Closing a tag returns to the enclosing colour, so c is red again after b. Empty runs are
  // dropped and neighbours of equal colour merge: white a and default b give one run, ab. Eight
  // digits carry alpha, 80 being 128 of 255.
  const std::vector<Case> cases = {
      {"", {}},
      {"plain", {{"plain", d}}},
      {"财富等级：<color=#805623>青铜</color>", {{"财富等级：", d}, {"青铜", rgb(0x80, 0x56, 0x23)}}},
      {"<color=#ff0000>a<color=#00FF00>b</color>c</color>d", {{"a", red}, {"b", green}, {"c", red}, {"d", d}}},
      {"<color=#FF0000>left open", {{"left open", red}}},
      {"<color=#FF000080>half</color>", {{"half", rgb(255, 0, 0, 128 / 255.0f)}}},
      {"<color=#FF0000></color>", {}},
      {"<color=#FFFFFF>a</color>b", {{"ab", d}}},
      {"<color=#GG0000>x</color>", {{"<color=#GG0000>x</color>", d}}},
      {"<color=red>x</color>", {{"<color=red>x</color>", d}}},
      {"<color=#FF0000", {{"<color=#FF0000", d}}},
      {"a</color>b<", {{"a</color>b<", d}}},
      {"<color=#FF0000>1<2</color>>", {{"1<2", red}, {">", d}}},
  };
  for (const Case& c : cases) EXPECT_EQ(parseColourMarkup(c.text, d), c.runs) << c.text;
}

TEST(TextMarkup, TagColoursFadeWithTheText) {
  Text t;
  t.text = "<color=#B0B0B0>白银</color>!";
  t.color = {0.2f, 0.2f, 0.2f, 0.5f};
  const auto runs = t.runs();
  ASSERT_EQ(runs.size(), 2u);
  // Tag alpha 1 times text alpha 0.5 gives 0.5, while the text's 0.2 grey leaves the tag's own
  // channels alone.
  EXPECT_EQ(runs[0].colour, rgb(0xB0, 0xB0, 0xB0, 0.5f));
  EXPECT_EQ(runs[1].colour, t.color);
}

}  // namespace
}  // namespace zd::test
