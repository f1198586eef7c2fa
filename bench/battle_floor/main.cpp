// Battle floor: monsters (100 unless another count is given) with a kinematic body, a body box,
// a sensor sphere and a weapon box wander over a 200 × 200 field with 20 buildings and 30 prop
// triggers, a fifth of them following others, for 360 simulated seconds at 50 steps a second.
// The same load runs twice: through the engine (scene, components, contact dispatch, agents,
// frame loop) under the battle layer matrix, and on bare Bullet and DetourCrowd calls asking
// for the same pairs, contacts and crowd steps ("bare": equal work, so the ratio is the
// engine's own cost). The battles take turns a simulated second at a time, so that load from
// elsewhere on the machine falls on both alike. Prints each side's step median and p99, its
// wall time and the events it counted; the last line is the ratio of their wall times, engine
// over bare. A count the engine cannot hold is refused.
//
// Arguments: [simulated seconds, 360] [monsters, 100]; a short run suits a profiler.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "bench/battle_floor/bare_battle.h"
#include "bench/battle_floor/engine_battle.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Run {
  std::unique_ptr<bench::Battle> battle;
  std::vector<double> stepMs;
  double walkedMetres = 0.0;  // summed over monsters, sampled once a simulated second
  std::vector<glm::vec3> last;

  void second() {
    for (int i = 0; i < bench::kStepsPerSecond; ++i) {
      const auto t0 = Clock::now();
      battle->step();
      stepMs.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
    }
    const std::vector<glm::vec3> now = battle->positions();
    for (std::size_t i = 0; i < now.size() && i < last.size(); ++i) walkedMetres += glm::distance(now[i], last[i]);
    last = now;
  }
  double wallSeconds() const {
    double sum = 0.0;
    for (double ms : stepMs) sum += ms;
    return sum / 1000.0;
  }
};

double percentile(std::vector<double> v, double q) {
  std::sort(v.begin(), v.end());
  return v[std::min(v.size() - 1, static_cast<std::size_t>(q * static_cast<double>(v.size())))];
}

void report(const char* name, const Run& r) {
  const bench::BattleCounts& c = r.battle->counts();
  std::printf("%-6s step median %.3f ms  p99 %.3f ms; battle %.2f s wall; nav-mesh build %.1f ms\n", name,
              percentile(r.stepMs, 0.5), percentile(r.stepMs, 0.99), r.wallSeconds(), c.navBuildMs);
  std::printf("%-6s trigger enter %lld stay %lld exit %lld, collision enter %lld, destinations %lld, walked %.0f m\n",
              name, static_cast<long long>(c.triggerEnters), static_cast<long long>(c.triggerStays),
              static_cast<long long>(c.triggerExits), static_cast<long long>(c.collisionEnters),
              static_cast<long long>(c.destinations), r.walkedMetres);
}

}  // namespace

int main(int argc, char** argv) {
  const int seconds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 360;
  const int monsters = argc > 2 ? std::atoi(argv[2]) : bench::kDefaultMonsters;
  if (monsters < 1 || monsters > bench::mostMonsters()) {
    std::fprintf(stderr, "battle_floor: %s monsters: the engine holds 1 to %d in this field\n", argv[2],
                 bench::mostMonsters());
    return 2;
  }
  const bench::Layout layout = bench::makeLayout(monsters);
  Run bare{bench::makeBareBattle(layout)};
  Run engine{bench::makeEngineBattle(layout)};
  for (Run* r : {&bare, &engine}) r->last = r->battle->positions();
  for (int s = 0; s < seconds; ++s)
    for (Run* r : {&bare, &engine}) r->second();
  std::printf("%d monsters, %d simulated seconds\n", monsters, seconds);
  report("bare", bare);
  report("engine", engine);
  std::printf("ratio %.2f\n", engine.wallSeconds() / bare.wallSeconds());
  return 0;
}
