/*
 * Opens the window, loads the sprites, then passes the drawable size to the canvas. A failure at
 * either of the first two steps prints its reason and returns null, releasing what was already
 * opened.
 */
#include "bench/render_frame/bench_window.h"

#include <cstdio>
#include <string>

#include "engine/ui/canvas.h"

namespace zd::bench {

std::unique_ptr<BenchWindow> openBenchWindow(const char* program, const char* title) {
  auto out = std::make_unique<BenchWindow>();
  std::string error;
  out->window = GlWindow::open({.title = title, .width = 1280, .height = 720, .vsync = false}, error);
  if (!out->window) {
    std::fprintf(stderr, "%s: %s (run under xvfb-run -a -s \"-screen 0 1280x720x24\")\n", program, error.c_str());
    return nullptr;
  }
  if (!out->sprites.load(std::string(ZD_BENCH_CONTENT_DIR) + "/sprites.json", error)) {
    std::fprintf(stderr, "%s: %s\n", program, error.c_str());
    return nullptr;
  }
  // Asked of the window, since drawable pixels can differ from the size requested.
  out->size = out->window->drawableSize();
  Canvas::setScreenSize(glm::vec2(out->size));
  return out;
}

}  // namespace zd::bench
