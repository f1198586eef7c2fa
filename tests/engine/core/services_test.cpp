// Log formatting and random ranges.

#include <set>

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/number_text.h"
#include "engine/core/random.h"
#include "tests/support/scene_fixture.h"

namespace zd::test {
namespace {

// Covers the small services that need no scene: filling log placeholders, turning floats into text
// and drawing random numbers. The formatting tests are mostly tables of input and expected text.
// The random tests seed the shared generator first, so each run draws the same numbers.
TEST(LogFormat, FillsPlaceholdersAndNeverReadsArgumentsAsFormats) {
  struct Case {
    std::string format;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {"code {0}", "code 42"},
      {"{1}-{0}", "b-a"},
      {"{0} {0}", "a a"},
      {"{{0}} is literal", "{0} is literal"},
      {"missing {5}", "missing {5}"},
      {"unclosed {0", "unclosed {0"},
  };
  for (const auto& c : cases) {
    // Only the first case passes a number; the others share two string arguments, so {5} has no
    // match and stays as written.
    const std::string out = c.format == "code {0}" ? Log::format(c.format, 42) : Log::format(c.format, "a", "b");
    EXPECT_EQ(out, c.expected) << c.format;
  }
  EXPECT_EQ(Log::format("message: {0}", "{0} {1} {{x}}"), "message: {0} {1} {{x}}");
}

TEST(FloatText, SevenSignificantDigitsWithoutTrailingZeros) {
  struct Case {
    float value;
    std::string expected;
  };
  // Rounding to seven digits hides float noise: 4.9799995 becomes 4.980000 and, without its zeros,
  // "4.98". Negative zero loses its sign.
  const std::vector<Case> cases = {
      {12.7f, "12.7"},        {100.0f, "100"},   {0.0f, "0"},           {-0.0f, "0"},
      {-0.5f, "-0.5"},        {4.9799995f, "4.98"}, {1689.1f, "1689.1"}, {0.1f + 0.2f, "0.3"},
      {1.0000001f, "1"},      {123456789.0f, "1.234568e+08"},
  };
  for (const auto& c : cases) EXPECT_EQ(floatText(c.value), c.expected) << c.expected;
  EXPECT_EQ("房子生命值:" + floatText(12.7f), "房子生命值:12.7");
  EXPECT_EQ(Log::format("hp {0}", 100.0f), "hp 100");
}

TEST(LogFormat, WriteGoesToTheSink) {
  // The capture has to exist before the write, since it collects what the sink receives.
  LogCapture capture;
  Log::write("login failed {0}", "{braces}");
  ASSERT_EQ(capture.lines().size(), 1u);
  EXPECT_EQ(capture.lines()[0], "login failed {braces}");
}

TEST(RandomRange, IntegerRangeHitsBothEndsOfItsIncludedPartAndNeverTheExcludedBound) {
  Random::seed(7);
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) seen.insert(Random::range(-2, 3));
  // 2000 draws over five values make it practically certain that each turns up, while the upper
  // bound 3 must not.
  EXPECT_EQ(seen, (std::set<int>{-2, -1, 0, 1, 2}));
  EXPECT_EQ(Random::range(5, 5), 5);
  // An empty or reversed range gives its first bound.
  EXPECT_EQ(Random::range(5, 2), 5);
}

TEST(RandomRange, FloatRangeStaysWithinBothEnds) {
  Random::seed(11);
  // Both start beyond the far side of the range, so the first draw replaces them.
  float lo = 10, hi = -10;
  for (int i = 0; i < 20000; ++i) {
    const float v = Random::range(1.0f, 2.0f);
    lo = std::min(lo, v);
    hi = std::max(hi, v);
  }
  EXPECT_GE(lo, 1.0f);
  EXPECT_LE(hi, 2.0f);
  // About 200 of the 20000 draws should fall in each outer hundredth, so both ends are approached.
  EXPECT_LT(lo, 1.01f);
  EXPECT_GT(hi, 1.99f);
  EXPECT_EQ(Random::range(3.0f, 3.0f), 3.0f);
}

TEST(RandomRange, SameSeedRepeatsTheSequence) {
  Random::seed(99);
  const int a = Random::range(0, 1000000);
  const float b = Random::range(0.0f, 1.0f);
  Random::seed(99);
  // Integer and float draws come from the same seeded sequence, so they are repeated in the same
  // order.
  EXPECT_EQ(Random::range(0, 1000000), a);
  EXPECT_EQ(Random::range(0.0f, 1.0f), b);
}

}  // namespace
}  // namespace zd::test
