#pragma once
// FrameTimeSummary: the frame times of a run in a fixed amount of memory, however long it lasts.
// The count, mean and maximum are exact; percentiles come from a histogram of bins 1% wide
// (from 1 microsecond to 100 seconds), so a percentile is within 1% of the true figure.

#include <array>
#include <cstddef>

namespace zd {

class FrameTimeSummary {
 public:
  static constexpr double kLowestMs = 0.001;
  static constexpr double kBinGrowth = 1.01;  // each bin's upper edge over its lower
  static constexpr std::size_t kBins = 1852;  // up to kLowestMs * kBinGrowth^kBins, past 100 s

  void add(double ms);
  long long count() const { return count_; }
  double meanMs() const { return count_ > 0 ? totalMs_ / static_cast<double>(count_) : 0.0; }
  double maxMs() const { return maxMs_; }
  // The time below which a share `p` (0 to 1) of the frames ran: the middle of the bin that
  // holds that frame, clamped to the largest time seen (the largest itself past the last bin).
  // 0 before the first frame.
  double percentileMs(double p) const;

 private:
  std::array<long long, kBins> bins_{};
  long long count_ = 0;
  double totalMs_ = 0.0;
  double maxMs_ = 0.0;
};

}  // namespace zd
