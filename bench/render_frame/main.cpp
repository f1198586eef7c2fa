// Render frame cost: the battle-like scene of bench_scene.h at 1280x720 in a real window (run it
// under a virtual X server: xvfb-run -a -s "-screen 0 1280x720x24"). Each frame runs the frame
// loop, draws and swaps without vsync. Prints frame time figures; the last line is
// "median <ms> p99 <ms>". LP_NUM_THREADS limits Mesa's software rasteriser threads;
// ZD_BENCH_SCREENSHOT=FILE writes the last frame as a PNG.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "bench/render_frame/bench_scene.h"
#include "bench/render_frame/bench_window.h"
#include "engine/core/runtime.h"
#include "engine/engine_types.h"
#include "engine/render/gl/renderer.h"

namespace {

constexpr int kWarmUpFrames = 30;
constexpr int kFrames = 300;
constexpr float kDelta = 1.0f / 60.0f;

}  // namespace

int main() {
  const auto display = zd::bench::openBenchWindow("render_frame", "render bench");
  if (!display) return 1;
  const glm::ivec2 size = display->size;
  zd::registerEngineTypes();
  zd::bench::registerBenchTypes();
  zd::Runtime runtime;
  auto scene = std::make_unique<zd::Scene>("bench", &runtime.scenes());
  zd::bench::buildBattleScene(*scene);
  zd::Scene& running = runtime.scenes().adopt(std::move(scene));
  zd::Renderer renderer(display->sprites);

  std::vector<double> ms;
  for (int f = 0; f < kWarmUpFrames + kFrames; ++f) {
    const auto start = std::chrono::steady_clock::now();
    runtime.frame(kDelta);
    renderer.draw(&running, size);
    display->window->swap();
    const auto end = std::chrono::steady_clock::now();
    if (f >= kWarmUpFrames) ms.push_back(std::chrono::duration<double, std::milli>(end - start).count());
  }
  const zd::RenderStats& stats = renderer.stats();
  std::sort(ms.begin(), ms.end());
  std::printf("%dx%d, %d mesh renderers in %d draw calls, %d particles, %d UI elements\n", size.x, size.y,
              stats.renderers, stats.drawCalls, stats.particles, stats.uiElements);
  std::printf("frames %d  p95 %.2f ms  min %.2f ms  max %.2f ms\n", kFrames, ms[ms.size() * 95 / 100], ms.front(),
              ms.back());
  if (const char* shot = std::getenv("ZD_BENCH_SCREENSHOT")) {  // a picture of what was measured
    renderer.draw(&running, size);
    std::string error;
    if (!zd::writePng(shot, renderer.readPixels(size), error)) std::fprintf(stderr, "render_frame: %s\n", error.c_str());
  }
  std::printf("median %.2f p99 %.2f\n", ms[ms.size() / 2], ms[ms.size() * 99 / 100]);
  return 0;
}
