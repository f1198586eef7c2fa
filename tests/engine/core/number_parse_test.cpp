// Whole-text numbers: every build reads the same texts as numbers and refuses the same others,
// including the WebAssembly build, whose reader is strtod with from_chars' refusals added.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/number_parse.h"

namespace zd::test {
namespace {

TEST(NumberParse, ReadsWhatFromCharsReadsAndRefusesTheRest) {
  struct Case {
    const char* text;
    bool read;
    double value;
  };
  const Case cases[] = {
      {"0", true, 0.0},        {"12.5", true, 12.5},    {"-3", true, -3.0},     {"1e3", true, 1000.0},
      {".5", true, 0.5},       {"370", true, 370.0},    {"", false, 0},         {" 1", false, 0},
      {"+1", false, 0},        {"1 ", false, 0},        {"1x", false, 0},       {"0x10", false, 0},
      {"-0x10", false, 0},     {"--1", false, 0},       {"-", false, 0},        {"1e999", false, 0},
  };
  for (const Case& c : cases) {
    double out = -1.0;
    EXPECT_EQ(parseWholeNumber(c.text, out), c.read) << '"' << c.text << '"';
    if (c.read) {
      EXPECT_EQ(out, c.value) << '"' << c.text << '"';
    }
  }
  double out = 0.0;
  ASSERT_TRUE(parseWholeNumber("nan", out));
  EXPECT_TRUE(std::isnan(out));
  ASSERT_TRUE(parseWholeNumber("-inf", out));
  EXPECT_TRUE(std::isinf(out) && out < 0);
}

TEST(NumberParse, IntegersMustFitTheirType) {
  int i = 0;
  EXPECT_TRUE(parseWholeNumber("1080", i));
  EXPECT_EQ(i, 1080);
  EXPECT_FALSE(parseWholeNumber("99999999999", i));
  EXPECT_FALSE(parseWholeNumber("12.5", i));
  unsigned u = 0;
  EXPECT_FALSE(parseWholeNumber("-1", u));
}

}  // namespace
}  // namespace zd::test
