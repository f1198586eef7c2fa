// Zone frame: a zone (A区 unless another is named) mid-battle at 1280x720 in a real window (run
// it under a virtual X server: xvfb-run -a -s "-screen 0 1280x720x24"). The stand-in player plays
// headless until 100 monsters are on the field (or five simulated minutes have passed), then
// every frame runs the frame loop with the player dropping items, draws the scene with its full
// UI and swaps without vsync, in the game's order (the swap of a frame after the next frame's
// update). Prints the frame time's median and 99th percentile; the last line
// is "ms_per_frame <median>". LP_NUM_THREADS limits Mesa's software rasteriser threads (run once
// without it, once with 2); ZD_BENCH_SCREENSHOT=FILE writes the last frame as a PNG.
//
// Arguments: [scene, A区].

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/render_frame/bench_window.h"
#include "bench/zone_headless/zone_run.h"
#include "engine/render/gl/renderer.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr double kDelta = 1.0 / 60.0;
constexpr int kMonsters = 100;
constexpr double kMostSecondsBefore = 300.0;
constexpr int kWarmUpFrames = 30;
constexpr int kFrames = 600;

}  // namespace

int main(int argc, char** argv) {
  const std::string scene = argc > 1 ? argv[1] : "A区";
  const auto display = zd::bench::openBenchWindow("zone_frame", "zone bench");
  if (!display) return 1;
  const glm::ivec2 size = display->size;
  bench::ZoneRun run(scene);
  zd::Renderer renderer(display->sprites);
  while (run.liveMonsters() < kMonsters && run.runtime().simulatedSeconds() < kMostSecondsBefore) run.frame(kDelta);
  const double startSecond = run.runtime().simulatedSeconds();
  const int startMonsters = run.liveMonsters();

  std::vector<double> ms;
  // As the game's loop: each frame runs while the driver rasterises the one drawn before it,
  // which is swapped after. A frame's time is from one frame's start to the next's.
  auto start = Clock::now();
  for (int f = 0; f < kWarmUpFrames + kFrames; ++f) {
    run.frame(kDelta);
    renderer.prepare(run.runtime().scenes().activeScene());
    if (f > 0) display->window->swap();
    const auto now = Clock::now();
    if (f >= kWarmUpFrames) ms.push_back(std::chrono::duration<double, std::milli>(now - start).count());
    start = now;
    renderer.draw(run.runtime().scenes().activeScene(), size);
  }
  display->window->swap();
  const zd::RenderStats& stats = renderer.stats();
  std::sort(ms.begin(), ms.end());
  std::printf("%s from second %.0f with %d monsters (%d at the end): %d mesh renderers, %d draw calls, %d particles, "
              "%d UI elements\n",
              scene.c_str(), startSecond, startMonsters, run.liveMonsters(), stats.renderers, stats.drawCalls,
              stats.particles, stats.uiElements);
  std::printf("frames %d  median %.2f ms  p99 %.2f ms  min %.2f ms  max %.2f ms\n", kFrames, ms[ms.size() / 2],
              ms[ms.size() * 99 / 100], ms.front(), ms.back());
  if (const char* shot = std::getenv("ZD_BENCH_SCREENSHOT")) {
    renderer.draw(run.runtime().scenes().activeScene(), size);
    std::string error;
    if (!zd::writePng(shot, renderer.readPixels(size), error)) std::fprintf(stderr, "zone_frame: %s\n", error.c_str());
  }
  std::printf("ms_per_frame %.2f\n", ms[ms.size() / 2]);
  return 0;
}
