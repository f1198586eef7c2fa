#include "app/frame_time_summary.h"

#include <algorithm>
#include <cmath>

namespace zd {

namespace {

std::size_t binOf(double ms) {
  if (!(ms > FrameTimeSummary::kLowestMs)) return 0;
  const double bin = std::log(ms / FrameTimeSummary::kLowestMs) / std::log(FrameTimeSummary::kBinGrowth);
  return std::min(static_cast<std::size_t>(bin), FrameTimeSummary::kBins - 1);
}

// The geometric middle of a bin.
double middleOf(std::size_t bin) {
  return FrameTimeSummary::kLowestMs * std::pow(FrameTimeSummary::kBinGrowth, static_cast<double>(bin) + 0.5);
}

}  // namespace

void FrameTimeSummary::add(double ms) {
  if (!std::isfinite(ms) || ms < 0.0) ms = 0.0;
  ++bins_[binOf(ms)];
  ++count_;
  totalMs_ += ms;
  maxMs_ = std::max(maxMs_, ms);
}

double FrameTimeSummary::percentileMs(double p) const {
  if (count_ == 0) return 0.0;
  // The rank of the frame asked for, as the nearest-rank percentile of the sorted times.
  const auto rank = static_cast<long long>(std::llround(p * static_cast<double>(count_ - 1)));
  long long seen = 0;
  for (std::size_t bin = 0; bin < kBins; ++bin) {
    seen += bins_[bin];
    // The last bin also holds every longer time: only the maximum is known of them.
    if (seen > rank) return bin + 1 < kBins ? std::min(middleOf(bin), maxMs_) : maxMs_;
  }
  return maxMs_;
}

}  // namespace zd
