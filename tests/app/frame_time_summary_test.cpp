// The report's frame times kept in a fixed histogram: exact count, mean and maximum, percentiles
// within a bin's width of the sorted figures.

#include <algorithm>
#include <limits>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "app/frame_time_summary.h"

namespace zd::test {
namespace {

// Each case feeds the times in their given order and works out the expected figures from a sorted
// copy, so the summary is checked against exact ranks rather than against its own bins.
TEST(FrameTimeSummary, PercentilesStayWithinOnePerCentOfTheSortedTimes) {
  struct Case {
    const char* name;
    std::vector<double> ms;
  };
  std::mt19937 random(3);
  std::lognormal_distribution<double> frames(0.0, 1.5);
  std::vector<double> spread(20000);
  for (double& v : spread) v = frames(random);
  const std::vector<Case> cases = {
      {"one frame", {16.7}},
      {"equal frames", std::vector<double>(1000, 2.5)},
      {"a stall among quick frames", [] {
         // With 100 times, p 0.95 lands on index 94 and must still read 0.05, while p 1.0 lands on
         // index 99 and must read 900: one stall may not leak into the lower percentiles.
         std::vector<double> v(99, 0.05);
         v.push_back(900.0);
         return v;
       }()},
      {"spread from microseconds to seconds", spread},
      {"zero and too long", {0.0, 0.0, 1e9}},
  };
  for (const Case& c : cases) {
    FrameTimeSummary summary;
    for (double v : c.ms) summary.add(v);
    std::vector<double> sorted = c.ms;
    std::sort(sorted.begin(), sorted.end());
    double total = 0;
    for (double v : sorted) total += v;
    EXPECT_EQ(summary.count(), static_cast<long long>(sorted.size())) << c.name;
    EXPECT_DOUBLE_EQ(summary.maxMs(), sorted.back()) << c.name;
    // The sums may be added up in different orders, so the mean is compared within rounding error
    // that scales with the total.
    EXPECT_NEAR(summary.meanMs(), total / static_cast<double>(sorted.size()), 1e-9 * total) << c.name;
    for (double p : {0.0, 0.5, 0.95, 1.0}) {
      const double exact = sorted[static_cast<std::size_t>(std::llround(p * static_cast<double>(sorted.size() - 1)))];
      // One per cent of a time near zero is next to nothing, and of 0.0 exactly nothing, so times
      // below kLowestMs get a fixed tolerance instead.
      const double tolerance = exact < FrameTimeSummary::kLowestMs ? 2 * FrameTimeSummary::kLowestMs : exact * 0.01;
      // Past the histogram's last bin only the maximum is exact.
      if (exact > 1e5) {
        EXPECT_DOUBLE_EQ(summary.percentileMs(p), summary.maxMs()) << c.name << " p" << p;
        continue;
      }
      EXPECT_NEAR(summary.percentileMs(p), exact, tolerance) << c.name << " p" << p;
    }
  }
}

TEST(FrameTimeSummary, NoFramesAndTimesThatAreNoTimeReadAsZero) {
  FrameTimeSummary summary;
  EXPECT_EQ(summary.percentileMs(0.95), 0.0);
  EXPECT_EQ(summary.meanMs(), 0.0);
  // Negative and NaN times still count as frames, but add nothing to the maximum or the
  // percentiles.
  summary.add(-3.0);
  summary.add(std::numeric_limits<double>::quiet_NaN());
  EXPECT_EQ(summary.count(), 2);
  EXPECT_EQ(summary.maxMs(), 0.0);
  EXPECT_EQ(summary.percentileMs(1.0), 0.0);
}

}  // namespace
}  // namespace zd::test
