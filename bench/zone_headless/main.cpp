// Zone headless: a zone battle (A区 unless another is named) autoplayed headless for 360
// simulated seconds at 60 frames a second, as `zone-defence --headless --autoplay` plays it, with
// the field held at 100 live monsters (see zone_run.h). Prints the live monsters and the resident
// memory at second 30 and at the end, the fewest monsters after second 30 and the peak, then the
// wall time and the part of it spent in fixed steps, and, last, the simulated seconds per wall
// second (frames' wall time only, set-up excluded).
//
// Arguments: [scene, A区] [simulated seconds, 360].

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "bench/zone_headless/zone_run.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr double kDelta = 1.0 / 60.0;
constexpr int kFramesPerSecond = 60;
constexpr int kEarlySecond = 30;

}  // namespace

int main(int argc, char** argv) {
  const std::string scene = argc > 1 ? argv[1] : "A区";
  const int seconds = argc > 2 ? std::max(kEarlySecond, std::atoi(argv[2])) : 360;
  bench::ZoneRun run(scene);
  double wall = 0.0, earlyRss = 0.0;
  int mostMonsters = 0, fewestMonsters = bench::ZoneRun::kMonsters;
  for (int s = 1; s <= seconds; ++s) {
    const auto t0 = Clock::now();
    for (int f = 0; f < kFramesPerSecond; ++f) run.frame(kDelta);
    wall += std::chrono::duration<double>(Clock::now() - t0).count();
    mostMonsters = std::max(mostMonsters, run.liveMonsters());
    if (s > kEarlySecond) fewestMonsters = std::min(fewestMonsters, run.liveMonsters());
    if (s == kEarlySecond) {
      earlyRss = bench::residentMegabytes();
      std::printf("second %d: %d monsters, rss_mb %.1f\n", s, run.liveMonsters(), earlyRss);
    }
  }
  const double rss = bench::residentMegabytes();
  std::printf("second %d: %d monsters (fewest after second %d: %d, peak %d), rss_mb %.1f (%+.1f%% since second %d)\n",
              seconds, run.liveMonsters(), kEarlySecond, fewestMonsters, mostMonsters, rss,
              100.0 * (rss - earlyRss) / earlyRss, kEarlySecond);
  std::printf("%s: %d simulated seconds in %.2f s wall, %.2f s of it in fixed steps (physics, contacts, fixed-step hooks)\n",
              scene.c_str(), seconds, wall, run.runtime().fixedStepWallSeconds());
  std::printf("sim_seconds_per_wall_second %.1f\n", static_cast<double>(seconds) / wall);
  return 0;
}
