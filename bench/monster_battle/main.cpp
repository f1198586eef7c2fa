// Monster battle: the training field 训练场 as shipped, its spawn director filling the field to
// 100 live monsters (and, in a second run, 400, the cap raised in the bench's own copy of the
// scene), then 360 simulated seconds headless at one fixed step a frame. Each simulated second
// of the engine alternates with one of battle_floor's bare side (bare Bullet and DetourCrowd
// calls, the same monster count), so that load from elsewhere on the machine falls on both.
// Prints the median and 99th-percentile step cost of both and, last, the ratio of their wall
// times, engine over bare floor.
//
// Arguments: [simulated seconds, 360] [monster counts, "100,400"].

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "bench/battle_floor/bare_battle.h"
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

std::vector<int> counts(const char* text) {
  std::vector<int> out;
  std::stringstream in(text);
  for (std::string item; std::getline(in, item, ',');) out.push_back(std::clamp(std::atoi(item.c_str()), 5, 500));
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  const int seconds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 360;
  const std::vector<int> monsterCounts = counts(argc > 2 ? argv[2] : "100,400");
  double lastRatio = 0.0;
  for (int monsters : monsterCounts) {
    bench::FieldBattle field(monsters);
    const double fillSeconds = field.fill();
    auto bare = bench::makeBareBattle(bench::makeLayout(monsters), bench::Filtering::Battle);
    Timings engineTimes, bareTimes;
    int fewest = field.liveMonsters(), most = fewest;
    for (int s = 0; s < seconds; ++s) {
      bareTimes.second([&] { bare->step(); });
      engineTimes.second([&] { field.step(); });
      fewest = std::min(fewest, field.liveMonsters());
      most = std::max(most, field.liveMonsters());
    }
    lastRatio = engineTimes.wallSeconds() / bareTimes.wallSeconds();
    std::printf("%d monsters (filled in %.0f simulated s; live %d..%d), %d simulated seconds\n", monsters, fillSeconds,
                fewest, most, seconds);
    std::printf("engine step median %.3f ms, p99 %.3f ms; %.2f s wall\n", engineTimes.percentile(0.5),
                engineTimes.percentile(0.99), engineTimes.wallSeconds());
    std::printf("bare   step median %.3f ms, p99 %.3f ms; %.2f s wall\n", bareTimes.percentile(0.5),
                bareTimes.percentile(0.99), bareTimes.wallSeconds());
    std::printf("%d monsters: ratio %.2f\n", monsters, lastRatio);
  }
  std::printf("ratio %.2f\n", lastRatio);
  return 0;
}
