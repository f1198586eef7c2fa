#include "app/window_run.h"

#include <algorithm>
#include <map>
#include <memory>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include <iostream>
#include <string>
#endif

#include <SDL.h>

#include "app/run_drivers.h"
#include "app/save_failure_notice.h"
#include "app/termination_signals.h"
#include "app/ui_target.h"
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

// One windowed run from its first frame to its last. A desktop calls frame() in a loop; a browser
// calls it once per display refresh, so the run lives on the heap, past the call that started it.
class WindowedRun {
 public:
  WindowedRun(const CommandLine& cl, GameSetup setup, SpriteRegistry sprites, std::unique_ptr<GlWindow> window,
              std::ostream& err)
      : cl_(cl),
        setup_(std::move(setup)),
        sprites_(std::move(sprites)),
        window_(std::move(window)),
        renderer_(sprites_),
        runtime_(sceneLoaderFor(*setup_.content)),
        err_(err) {
    Canvas::setScreenSize(glm::vec2(window_->drawableSize()));
    Platform::setInteractive(true);  // a player is there to answer the sign-in dialog
    runtime_.scenes().loadNow(setup_.firstScene);
    overlay_ = std::make_unique<DevOverlay>(*window_);
    events_ = std::make_unique<EventPump>(runtime_, *window_, *overlay_);
    // A script's screenshot: the state the last frame left, drawn again so it can be read back.
    screenshot_ = [this](const std::string& file, std::string& why) {
      const glm::ivec2 size = window_->drawableSize();
      renderer_.draw(runtime_.scenes().activeScene(), size);
      return writePng(file, renderer_.readPixels(size), why);
    };
    std::string error;
    drivers_ = RunDrivers::make(cl_, screenshot_, err_, error);
    if (!drivers_) err_ << "zone-defence: " << error << '\n';
    last_ = SDL_GetPerformanceCounter();
  }
  bool started() const { return drivers_ != nullptr; }
  Scene* scene() { return runtime_.scenes().activeScene(); }
  const RunDrivers& drivers() const { return *drivers_; }
  // Screen pixels from the bottom-left to window points from the top-left.
  glm::vec2 toWindow(glm::vec2 screen) const {
    const glm::vec2 window(window_->windowSize()), drawable(window_->drawableSize());
    const glm::vec2 scale = window / glm::max(drawable, glm::vec2(1.0f));
    return {screen.x * scale.x, (drawable.y - screen.y) * scale.y};
  }

  // Plays one frame; false once the run is over (then finish() gives the exit code).
  bool frame() {
    const bool quit = !events_->poll() || Application::quitRequested() || terminationSignal() != 0;
    const bool bounded = (cl_.frames && frames_ >= *cl_.frames) || (cl_.seconds && elapsed_ >= *cl_.seconds);
    if (quit || bounded) return false;
    ++frames_;
    const Uint64 now = SDL_GetPerformanceCounter();
    const double delta = static_cast<double>(now - last_) / static_cast<double>(SDL_GetPerformanceFrequency());
    last_ = now;
    elapsed_ += delta;
    Canvas::setScreenSize(glm::vec2(window_->drawableSize()));
    const ScriptRunner::State state = drivers_->beforeFrame(runtime_, delta);
    if (state == ScriptRunner::State::Failed) {
      err_ << "zone-defence: " << drivers_->scriptError() << '\n';
      code_ = 1;
      return false;
    }
    if (state == ScriptRunner::State::Quit) return false;
    runtime_.frame(static_cast<float>(delta));
    const Uint64 framed = SDL_GetPerformanceCounter();
    drivers_->afterFrame(runtime_, static_cast<double>(framed - now) / static_cast<double>(SDL_GetPerformanceFrequency()));
    saveFailure_.afterFrame();
    // The frame drawn last time was rasterised by the GL driver's threads while this one ran;
    // this one's shadow map is set up before that frame is shown.
    renderer_.prepare(runtime_.scenes().activeScene());
    if (drawn_) window_->swap();
    renderer_.draw(runtime_.scenes().activeScene(), window_->drawableSize());
    overlay_->draw(runtime_, static_cast<float>(delta));
    drawn_ = true;
    return true;
  }

  // Ends the run; the process exit code.
  int finish() {
    if (drawn_) window_->swap();
    // Quitting: every component hears the pause before anything else happens. Then the picture
    // of the state the last frame left, drawn again so it can be read back.
    events_->finish();
    std::string error;
    if ((!cl_.screenshot.empty() && !screenshot_(cl_.screenshot, error)) || !drivers_->finish(error)) {
      err_ << "zone-defence: " << error << '\n';
      code_ = 1;
    }
    return code_;
  }

 private:
  const CommandLine cl_;
  GameSetup setup_;
  SpriteRegistry sprites_;
  std::unique_ptr<GlWindow> window_;
  const AudioSession audio_;  // closed before the window shuts SDL down
  Renderer renderer_;
  Runtime runtime_;
  std::unique_ptr<DevOverlay> overlay_;
  std::unique_ptr<EventPump> events_;
  ScriptRunner::Screenshot screenshot_;
  std::unique_ptr<RunDrivers> drivers_;
  std::ostream& err_;
  SaveFailureNotice saveFailure_;
  int code_ = 0;
  long long frames_ = 0;
  double elapsed_ = 0.0;  // real seconds run
  bool drawn_ = false;    // a drawn frame waits for its swap
  Uint64 last_ = 0;
};

#ifdef __EMSCRIPTEN__
WindowedRun* browserRun = nullptr;  // the run the page plays, for the page's calls below
#endif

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
  auto run = std::make_unique<WindowedRun>(cl, std::move(setup), std::move(sprites), std::move(window), err);
  if (!run->started()) return 2;
#ifdef __EMSCRIPTEN__
  browserRun = run.get();
  // The browser calls each frame; the run stays when main returns, and ends with the page or a quit.
  emscripten_set_main_loop_arg(
      [](void* data) {
        auto* run = static_cast<WindowedRun*>(data);
        try {
          if (run->frame()) return;
          run->finish();
        } catch (const std::exception& e) {
          std::cerr << "zone-defence: " << e.what() << '\n';
        }
        Storage::flush();
        emscripten_cancel_main_loop();
        browserRun = nullptr;
        delete run;
        EM_ASM(if (Module.zdEnded) Module.zdEnded(););
      },
      run.release(), 0, false);
  return 0;
#else
  while (run->frame()) {
  }
  return run->finish();
#endif
}

}  // namespace zd

#ifdef __EMSCRIPTEN__
// Calls from the page.
extern "C" {

// The browser's back button is the phone's back key: the page calls this when it is pressed.
EMSCRIPTEN_KEEPALIVE void zd_back_key() {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.scancode = SDL_SCANCODE_AC_BACK;
  SDL_PushEvent(&e);
}

// Where a finger goes to tap the named UI element (as a script names it), in the page's CSS
// pixels: "x,y"; "" (the reason on the console) when no tap can reach it now.
EMSCRIPTEN_KEEPALIVE const char* zd_ui_point(const char* name) {
  static std::string point;
  point.clear();
  std::string error = "the game is not running";
  zd::Scene* scene = zd::browserRun ? zd::browserRun->scene() : nullptr;
  if (const auto target = scene ? zd::findClickTarget(*scene, name, error) : std::nullopt) {
    const glm::vec2 at = zd::browserRun->toWindow(target->centre);
    point = std::to_string(at.x) + "," + std::to_string(at.y);
  } else {
    std::cerr << "zd_ui_point: " << error << '\n';
  }
  return point.c_str();
}

// The run's last battle as --report writes it, as JSON text; "{}" before any battle.
EMSCRIPTEN_KEEPALIVE const char* zd_battle_report() {
  static std::string text;
  text = zd::browserRun ? zd::browserRun->drivers().report().toJson().dump() : "{}";
  return text.c_str();
}

}  // extern "C"
#endif
