#pragma once
// GlWindow: an SDL window with an OpenGL ES 3.0 context, current on the calling thread. The
// window is resizable; drawableSize() is the size in pixels to render at (it can differ from
// the window size on high-density screens).

#include <memory>
#include <string>

#include <glm/glm.hpp>

struct SDL_Window;

namespace zd {

class GlWindow {
 public:
  struct Options {
    std::string title = "Zone Defence";
    int width = 1280;   // window pixels
    int height = 720;
    bool vsync = true;  // wait for the display on each swap
    bool hidden = false;
  };

  // Opens the window; nothing, with `error` set, when there is no display or no ES 3.0 context.
  static std::unique_ptr<GlWindow> open(const Options& options, std::string& error);
  ~GlWindow();
  GlWindow(const GlWindow&) = delete;
  GlWindow& operator=(const GlWindow&) = delete;

  glm::ivec2 drawableSize() const;
  glm::ivec2 windowSize() const;
  void swap();
  SDL_Window* sdlWindow() const { return window_; }

 private:
  GlWindow() = default;
  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;  // SDL_GLContext
};

}  // namespace zd
