// Battle floor: 100 monsters with a kinematic body, a body box, a sensor sphere and a weapon box
// wander over a 200 × 200 field with 20 buildings and 30 prop triggers, a fifth of them
// following others, for 360 simulated seconds at 50 steps a second. The same load runs through
// the engine (scene, components, contact dispatch, agents, frame loop) and on bare Bullet and
// DetourCrowd calls; the last line is the ratio of their wall times, engine over bare.

#include <algorithm>
#include <cstdio>
#include <string>

#include "bench/battle_floor/bare_battle.h"
#include "bench/battle_floor/engine_battle.h"

namespace {

double percentile(std::vector<double> v, double q) {
  std::sort(v.begin(), v.end());
  return v[std::min(v.size() - 1, static_cast<std::size_t>(q * static_cast<double>(v.size())))];
}

void report(const char* name, const bench::BattleResult& r) {
  std::printf("%-6s step median %.3f ms, p99 %.3f ms; battle %.2f s wall; nav-mesh %.1f ms\n", name,
              percentile(r.stepMs, 0.5), percentile(r.stepMs, 0.99), r.wallSeconds, r.navBuildMs);
  std::printf("%-6s trigger enter %lld stay %lld exit %lld, collision enter %lld, destinations %lld, walked %.0f m\n",
              name, static_cast<long long>(r.triggerEnters), static_cast<long long>(r.triggerStays),
              static_cast<long long>(r.triggerExits), static_cast<long long>(r.collisionEnters),
              static_cast<long long>(r.destinations), r.walkedMetres);
}

}  // namespace

int main() {
  const bench::Layout layout = bench::makeLayout();
  const bench::BattleResult bare = bench::runBareBattle(layout);
  const bench::BattleResult engine = bench::runEngineBattle(layout);
  report("bare", bare);
  report("engine", engine);
  std::printf("ratio %.2f\n", engine.wallSeconds / bare.wallSeconds);
  return 0;
}
