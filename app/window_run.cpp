#include "app/window_run.h"

#include <algorithm>
#include <map>

#include <SDL.h>

#include "app/run_drivers.h"
#include "app/save_failure_notice.h"
#include "app/termination_signals.h"
#include "engine/audio/audio_device.h"
#include "engine/core/application.h"
#include "engine/core/runtime.h"
#include "engine/core/storage.h"
#include "engine/platform/account_service.h"
#include "engine/render/gl/dev_overlay.h"
#include "engine/render/gl/gl_window.h"
#include "engine/render/gl/renderer.h"
#include "engine/render/sprite_registry.h"
#include "engine/ui/back_key.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input.h"
#include "engine/ui/ui_system.h"

namespace zd {

namespace {

const std::map<SDL_Scancode, Key> kKeys{
    {SDL_SCANCODE_A, Key::A},         {SDL_SCANCODE_D, Key::D},       {SDL_SCANCODE_S, Key::S},
    {SDL_SCANCODE_W, Key::W},         {SDL_SCANCODE_LEFT, Key::Left}, {SDL_SCANCODE_RIGHT, Key::Right},
    {SDL_SCANCODE_DOWN, Key::Down},   {SDL_SCANCODE_UP, Key::Up},
};

// Turns SDL events into the game's input and pause calls for one window.
class EventPump {
 public:
  EventPump(Runtime& runtime, GlWindow& window, DevOverlay& overlay)
      : runtime_(runtime), window_(window), overlay_(overlay) {}

  // Handles every waiting event; false once the player has quit.
  bool poll() {
    SDL_Event e;
    while (SDL_PollEvent(&e))
      if (!handle(e)) return false;
    return true;
  }
  // The run is over (quit or bounds reached).
  void finish() { setPaused(true); }

 private:
  bool handle(const SDL_Event& e) {
    if (overlay_.handleEvent(e)) return true;
    switch (e.type) {
      case SDL_QUIT: return false;
      case SDL_KEYDOWN:
        if (e.key.keysym.scancode == SDL_SCANCODE_ESCAPE || e.key.keysym.scancode == SDL_SCANCODE_AC_BACK) return back();
        if (auto it = kKeys.find(e.key.keysym.scancode); it != kKeys.end()) Input::keyDown(it->second);
        break;
      case SDL_KEYUP:
        if (auto it = kKeys.find(e.key.keysym.scancode); it != kKeys.end()) Input::keyUp(it->second);
        break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) setPaused(true);
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) setPaused(false);
        break;
      case SDL_APP_WILLENTERBACKGROUND:
        // The phone may stop or kill the game once this returns: the pause's saves go to disk now.
        setPaused(true);
        Storage::flush();
        break;
      case SDL_APP_DIDENTERFOREGROUND: setPaused(false); break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
        pointer(e.type == SDL_MOUSEBUTTONDOWN ? Phase::Down : Phase::Up, Input::kMousePointer, fromWindow(e.button.x, e.button.y));
        break;
      case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID || !(e.motion.state & SDL_BUTTON_LMASK)) break;
        pointer(Phase::Move, Input::kMousePointer, fromWindow(e.motion.x, e.motion.y));
        break;
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP: {
        const glm::vec2 size(window_.drawableSize());
        const glm::vec2 at(e.tfinger.x * size.x, (1.0f - e.tfinger.y) * size.y);
        const Phase phase = e.type == SDL_FINGERDOWN ? Phase::Down : e.type == SDL_FINGERUP ? Phase::Up : Phase::Move;
        pointer(phase, fingerId(e.tfinger.fingerId, phase == Phase::Up), at);
        break;
      }
      default: break;
    }
    return true;
  }

  // The back key closes the topmost dialog or asks whether to quit; false to quit at once.
  bool back() {
    Scene* scene = runtime_.scenes().activeScene();
    return scene && handleBackKey(*scene);
  }

  enum class Phase { Down, Move, Up };
  void pointer(Phase phase, int id, glm::vec2 at) {
    Scene* scene = runtime_.scenes().activeScene();
    if (!scene) return;
    UiSystem& ui = scene->system<UiSystem>();
    if (phase == Phase::Down) ui.pointerDown(id, at);
    if (phase == Phase::Move) ui.pointerMove(id, at);
    if (phase == Phase::Up) ui.pointerUp(id, at);
  }

  // Window coordinates (top-left origin) to drawable pixels from the bottom-left.
  glm::vec2 fromWindow(int x, int y) const {
    const glm::vec2 window(window_.windowSize()), drawable(window_.drawableSize());
    const glm::vec2 scale = drawable / glm::max(window, glm::vec2(1.0f));
    return {static_cast<float>(x) * scale.x, drawable.y - static_cast<float>(y) * scale.y};
  }

  // Small pointer ids for fingers, after the mouse's; freed when the finger lifts.
  int fingerId(SDL_FingerID finger, bool lifting) {
    auto it = fingers_.find(finger);
    if (it == fingers_.end()) {
      int id = Input::kMousePointer + 1;
      while (std::any_of(fingers_.begin(), fingers_.end(), [&](const auto& f) { return f.second == id; })) ++id;
      it = fingers_.emplace(finger, id).first;
    }
    const int id = it->second;
    if (lifting) fingers_.erase(it);
    return id;
  }

  void setPaused(bool paused) {
    if (paused == paused_) return;
    paused_ = paused;
    if (paused) {
      Input::releaseAll();
      if (Scene* scene = runtime_.scenes().activeScene()) scene->system<UiSystem>().releaseAll();
    }
    AudioDevice::setPaused(paused);
    runtime_.pause(paused);
  }

  Runtime& runtime_;
  GlWindow& window_;
  DevOverlay& overlay_;
  std::map<SDL_FingerID, int> fingers_;
  bool paused_ = false;
};

// The sound device for as long as the window is open; without one the game runs silent.
struct AudioSession {
  AudioSession() { AudioDevice::open(); }
  ~AudioSession() { AudioDevice::close(); }
  AudioSession(const AudioSession&) = delete;
  AudioSession& operator=(const AudioSession&) = delete;
};

}  // namespace

int runWindowed(const CommandLine& cl, GameSetup& setup, std::ostream& err) {
  std::string error;
  SpriteRegistry sprites;
  if (!sprites.load((setup.content->contentDir() / "sprites.json").string(), error)) {
    err << "zone-defence: " << error << '\n';
    return 1;
  }
  GlWindow::Options options;
  if (cl.windowSize) {
    options.width = cl.windowSize->x;
    options.height = cl.windowSize->y;
  }
  auto window = GlWindow::open(options, error);
  if (!window) {
    err << "zone-defence: " << error << "; run with --headless to play without a window\n";
    return 1;
  }
  const AudioSession audio;  // closed before the window shuts SDL down
  Renderer renderer(sprites);
  Runtime runtime(sceneLoaderFor(*setup.content));
  Canvas::setScreenSize(glm::vec2(window->drawableSize()));
  Platform::setInteractive(true);  // a player is there to answer the sign-in dialog
  runtime.scenes().loadNow(setup.firstScene);
  DevOverlay overlay(*window);
  EventPump events(runtime, *window, overlay);
  // A script's screenshot: the state the last frame left, drawn again so it can be read back.
  auto screenshot = [&](const std::string& file, std::string& why) {
    const glm::ivec2 size = window->drawableSize();
    renderer.draw(runtime.scenes().activeScene(), size);
    return writePng(file, renderer.readPixels(size), why);
  };
  auto drivers = RunDrivers::make(cl, screenshot, err, error);
  if (!drivers) {
    err << "zone-defence: " << error << '\n';
    return 2;
  }
  int code = 0;
  SaveFailureNotice saveFailure;

  double elapsed = 0.0;  // real seconds run
  bool drawn = false;    // a drawn frame waits for its swap
  Uint64 last = SDL_GetPerformanceCounter();
  for (long long frame = 0;; ++frame) {
    const bool quit = !events.poll() || Application::quitRequested() || terminationSignal() != 0;
    const bool bounded = (cl.frames && frame >= *cl.frames) || (cl.seconds && elapsed >= *cl.seconds);
    if (quit || bounded) break;
    const Uint64 now = SDL_GetPerformanceCounter();
    const double delta = static_cast<double>(now - last) / static_cast<double>(SDL_GetPerformanceFrequency());
    last = now;
    elapsed += delta;
    Canvas::setScreenSize(glm::vec2(window->drawableSize()));
    const ScriptRunner::State state = drivers->beforeFrame(runtime, delta);
    if (state == ScriptRunner::State::Failed) {
      err << "zone-defence: " << drivers->scriptError() << '\n';
      code = 1;
      break;
    }
    if (state == ScriptRunner::State::Quit) break;
    runtime.frame(static_cast<float>(delta));
    const Uint64 framed = SDL_GetPerformanceCounter();
    drivers->afterFrame(runtime, static_cast<double>(framed - now) / static_cast<double>(SDL_GetPerformanceFrequency()));
    saveFailure.afterFrame();
    // The frame drawn last time was rasterised by the GL driver's threads while this one ran;
    // this one's shadow map is set up before that frame is shown.
    renderer.prepare(runtime.scenes().activeScene());
    if (drawn) window->swap();
    renderer.draw(runtime.scenes().activeScene(), window->drawableSize());
    overlay.draw(runtime, static_cast<float>(delta));
    drawn = true;
  }
  if (drawn) window->swap();
  // Quitting: every component hears the pause before anything else happens. Then the picture
  // of the state the last frame left, drawn again so it can be read back.
  events.finish();
  if ((!cl.screenshot.empty() && !screenshot(cl.screenshot, error)) || !drivers->finish(error)) {
    err << "zone-defence: " << error << '\n';
    code = 1;
  }
  return code;
}

}  // namespace zd
