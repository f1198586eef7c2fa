// Zone frame: the shipped zone (A区 unless another is named) mid-battle at 1280x720 in a real
// window (run it under a virtual X server: xvfb-run -a -s "-screen 0 1280x720x24"), scene and
// timeline unchanged. The stand-in player plays headless to the start of the third wave; then,
// 10 battle seconds into each of waves 3, 4 and 5, 240 frames are timed (after 30 drawn and not
// timed), with the player dropping items and monsters dying: each frame runs the frame loop,
// draws the scene with its full UI and swaps without vsync, in the game's order (the swap of a
// frame after the next frame's update). Between the stretches the battle runs on headless.
// Prints what each stretch held, then the frame time's median and p99 over all of them; the
// last line is "median <ms> p99 <ms>". LP_NUM_THREADS limits Mesa's software rasteriser threads
// (run once without it, once with 2); ZD_BENCH_SCREENSHOT=FILE writes the last frame as a PNG.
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
constexpr int kWaves[] = {3, 4, 5};
constexpr int kSecondsIntoWave = 10;
constexpr int kWarmUpFrames = 30;
constexpr int kFramesPerStretch = 240;

double percentile(std::vector<double> v, double q) {
  std::sort(v.begin(), v.end());
  return v[std::min(v.size() - 1, static_cast<std::size_t>(q * static_cast<double>(v.size())))];
}

}  // namespace

int main(int argc, char** argv) {
  const std::string scene = argc > 1 ? argv[1] : "A区";
  const auto display = zd::bench::openBenchWindow("zone_frame", "zone bench");
  if (!display) return 1;
  const glm::ivec2 size = display->size;
  bench::ZoneRun run(scene);
  zd::Renderer renderer(display->sprites);
  zd::Scene* drawn = nullptr;

  std::vector<double> ms;
  for (int wave : kWaves) {
    run.runIntoWave(wave, kSecondsIntoWave);
    const int startSecond = run.battleSecond(), startMonsters = run.liveMonsters();
    const int startDeaths = run.deaths(), startHits = run.propHits();
    // As the game's loop: each frame runs while the driver rasterises the one drawn before it,
    // which is swapped after. A frame's time is from one frame's start to the next's.
    auto start = Clock::now();
    for (int f = 0; f < kWarmUpFrames + kFramesPerStretch; ++f) {
      run.frame();
      drawn = run.runtime().scenes().activeScene();
      renderer.prepare(drawn);
      if (f > 0) display->window->swap();
      const auto now = Clock::now();
      if (f >= kWarmUpFrames) ms.push_back(std::chrono::duration<double, std::milli>(now - start).count());
      start = now;
      renderer.draw(drawn, size);
    }
    display->window->swap();
    const zd::RenderStats& stats = renderer.stats();
    std::printf("%s wave %d, battle seconds %d to %d: monsters %d to %d, %d died, %d prop blows; %d mesh renderers, "
                "%d draw calls, %d model triangles, %d particles, %d UI elements\n",
                scene.c_str(), run.waves(), startSecond, run.battleSecond(), startMonsters, run.liveMonsters(),
                run.deaths() - startDeaths, run.propHits() - startHits, stats.renderers, stats.drawCalls,
                stats.figureTriangles, stats.particles, stats.uiElements);
  }
  if (const char* shot = std::getenv("ZD_BENCH_SCREENSHOT")) {
    renderer.draw(drawn, size);
    std::string error;
    if (!zd::writePng(shot, renderer.readPixels(size), error)) std::fprintf(stderr, "zone_frame: %s\n", error.c_str());
  }
  std::printf("frames %zu  min %.2f ms  max %.2f ms\n", ms.size(), *std::min_element(ms.begin(), ms.end()),
              *std::max_element(ms.begin(), ms.end()));
  std::printf("median %.2f p99 %.2f\n", percentile(ms, 0.5), percentile(ms, 0.99));
  return 0;
}
