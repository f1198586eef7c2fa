// Zone headless: the shipped zone (A区 unless another is named) autoplayed headless at 60 frames
// a second, as `zone-defence --headless --autoplay` plays it, scene and timeline unchanged.
// Untimed, the battle runs to the start of its third wave; timed, from there to the battle
// clock's second 350 (waves 3 to 5 in A区, props dropping every two seconds, monsters dying).
// Prints what the timed stretch held (battle seconds, waves, live monsters, deaths, prop blows),
// the resident memory at its start and end, the wall time and its part in fixed steps, the
// frame time's median and p99, and, last, the simulated seconds per wall second.
//
// Arguments: [scene, A区].

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "bench/zone_headless/zone_run.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kFirstWave = 3;
constexpr int kLastSecond = 350;  // the battle is won at 360

double percentile(std::vector<double> v, double q) {
  std::sort(v.begin(), v.end());
  return v[std::min(v.size() - 1, static_cast<std::size_t>(q * static_cast<double>(v.size())))];
}

}  // namespace

int main(int argc, char** argv) {
  const std::string scene = argc > 1 ? argv[1] : "A区";
  bench::ZoneRun run(scene);
  run.runIntoWave(kFirstWave, 0);
  const int startSecond = run.battleSecond(), startWave = run.waves();
  const int startDeaths = run.deaths(), startHits = run.propHits();
  const double startRss = bench::residentMegabytes();
  const double startFixed = run.runtime().fixedStepWallSeconds();
  int fewest = run.liveMonsters(), most = fewest;
  std::vector<double> frameMs;
  while (run.battleSecond() < kLastSecond && frameMs.size() < 60u * 400u) {
    const auto t0 = Clock::now();
    run.frame();
    frameMs.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
    fewest = std::min(fewest, run.liveMonsters());
    most = std::max(most, run.liveMonsters());
  }
  double wall = 0.0;
  for (double ms : frameMs) wall += ms / 1000.0;
  const double simulated = static_cast<double>(frameMs.size()) * bench::ZoneRun::kDelta;
  const double rss = bench::residentMegabytes();
  std::printf("%s, timed from battle second %d to %d: waves %d to %d, live monsters %d..%d, %d died, %d prop blows\n",
              scene.c_str(), startSecond, run.battleSecond(), startWave, run.waves(), fewest, most,
              run.deaths() - startDeaths, run.propHits() - startHits);
  std::printf("rss_mb %.1f at the start, %.1f at the end (%+.1f%%)\n", startRss, rss,
              100.0 * (rss - startRss) / startRss);
  std::printf("%.1f simulated seconds in %.2f s wall, %.2f s of it in fixed steps (physics, contacts, fixed-step hooks)\n",
              simulated, wall, run.runtime().fixedStepWallSeconds() - startFixed);
  std::printf("frame median %.3f ms  p99 %.3f ms\n", percentile(frameMs, 0.5), percentile(frameMs, 0.99));
  std::printf("sim_seconds_per_wall_second %.1f\n", simulated / wall);
  return 0;
}
