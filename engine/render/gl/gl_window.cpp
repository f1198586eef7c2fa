/*
 * Sets up the SDL window with its OpenGL ES 3.0 context and takes both down again. open() works in
 * a fixed order: video subsystem, driver check, context attributes, window, context, swap
 * interval. From the moment the object exists, its destructor undoes whatever was reached, so a
 * later failure just sets the error and returns nothing. The size queries and swap() work on the
 * window that open() made.
 */
#include "engine/render/gl/gl_window.h"

#include <SDL.h>
#include "engine/render/gl/gl_api.h"

namespace zd {

std::unique_ptr<GlWindow> GlWindow::open(const Options& options, std::string& error) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = std::string("no display available (") + SDL_GetError() + ")";
    return nullptr;
  }
  // SDL falls back to drivers that draw nowhere when there is no display; a player would see
  // nothing, so those count as no display unless asked for by name (SDL_VIDEODRIVER).
  const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  const char* requested = SDL_getenv("SDL_VIDEODRIVER");
  if ((driver == "offscreen" || driver == "dummy") && !(requested && driver == requested)) {
    // No object exists yet whose destructor would balance the init, so this path does it by hand.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    error = "no display available (DISPLAY is not set or the display cannot be reached)";
    return nullptr;
  }
  // SDL uses these attributes when it creates the window and the context, so they must be set
  // before both.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  std::unique_ptr<GlWindow> w(new GlWindow);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.hidden) flags |= SDL_WINDOW_HIDDEN;
  w->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                                options.height, flags);
  if (!w->window_) {
    // The message is copied before the return destroys w, whose destructor calls SDL again.
    error = std::string("cannot open a window (") + SDL_GetError() + ")";
    return nullptr;
  }
  w->context_ = SDL_GL_CreateContext(w->window_);
  if (!w->context_) {
    error = std::string("no OpenGL ES 3.0 context (") + SDL_GetError() + ")";
    return nullptr;
  }
  SDL_GL_SetSwapInterval(options.vsync ? 1 : 0);
  return w;
}

GlWindow::~GlWindow() {
  // The context goes before its window; either can still be null when open() stopped early.
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

glm::ivec2 GlWindow::drawableSize() const {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window_, &w, &h);
  return {w, h};
}

glm::ivec2 GlWindow::windowSize() const {
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  return {w, h};
}

void GlWindow::swap() { SDL_GL_SwapWindow(window_); }

}  // namespace zd
