// Monster battle: the training field 训练场 as shipped, its spawn director filling the field to
// 100 live monsters (and, in a second run, 400, the cap raised in the bench's own copy of the
// scene), then 360 simulated seconds headless at one fixed step a frame. Prints the step's
// median and p99 and the battle's wall time for each count. It prints no ratio: no bare run
// plays the same field with the same monsters (battle_floor's ratio compares equal work).
//
// Arguments: [simulated seconds, 360] [monster counts, "100,400"].

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "bench/battle_floor/battle_layout.h"
#include "bench/monster_battle/field_battle.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Timings {
  std::vector<double> stepMs;
  template <typename Step>
  void second(Step&& step) {
    for (int i = 0; i < bench::kStepsPerSecond; ++i) {
      const auto t0 = Clock::now();
      step();
      stepMs.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
    }
  }
  double percentile(double q) const {
    std::vector<double> v = stepMs;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, static_cast<std::size_t>(q * static_cast<double>(v.size())))];
  }
  double wallSeconds() const {
    double sum = 0.0;
    for (double ms : stepMs) sum += ms;
    return sum / 1000.0;
  }
};

// The counts asked for; none when one is outside what the field can hold.
std::vector<int> counts(const char* text) {
  std::vector<int> out;
  std::stringstream in(text);
  for (std::string item; std::getline(in, item, ',');) {
    const int n = std::atoi(item.c_str());
    if (n < 1 || n > bench::FieldBattle::kMostMonsters) {
      std::fprintf(stderr, "monster_battle: %s monsters: the field holds 1 to %d\n", item.c_str(),
                   bench::FieldBattle::kMostMonsters);
      return {};
    }
    out.push_back(n);
  }
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  const int seconds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 360;
  const std::vector<int> monsterCounts = counts(argc > 2 ? argv[2] : "100,400");
  if (monsterCounts.empty()) return 2;
  for (int monsters : monsterCounts) {
    bench::FieldBattle field(monsters);
    const double fillSeconds = field.fill();
    Timings engineTimes;
    int fewest = field.liveMonsters(), most = fewest;
    for (int s = 0; s < seconds; ++s) {
      engineTimes.second([&] { field.step(); });
      fewest = std::min(fewest, field.liveMonsters());
      most = std::max(most, field.liveMonsters());
    }
    std::printf("%d monsters (filled in %.0f simulated s; live %d..%d), %d simulated seconds\n", monsters, fillSeconds,
                fewest, most, seconds);
    std::printf("%d monsters: step median %.3f ms  p99 %.3f ms; %.2f s wall\n", monsters, engineTimes.percentile(0.5),
                engineTimes.percentile(0.99), engineTimes.wallSeconds());
  }
  return 0;
}
