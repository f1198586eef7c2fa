#pragma once
// ScriptRunner: plays a Script into a running game through the same paths as a player's input:
// pointer presses and drags go to the active scene's UI dispatch, keys to the input state that
// the axes read. The frame loop calls beforeFrame once before every frame; steps that take time
// (wait, hold, joystick, drag, waitfor) span the frames they need, the others run at once.

#include <functional>
#include <optional>
#include <ostream>
#include <string>

#include "app/script.h"

namespace zd {

class Runtime;
class Scene;

class ScriptRunner {
 public:
  // Pointer ids the script uses, apart from the mouse's and the fingers' of a windowed run.
  static constexpr int kPointer = 90;
  static constexpr int kStickPointer = 91;

  // Writes a picture of the last frame; null where there is no window (the step is then skipped
  // with a note on `notes`).
  using Screenshot = std::function<bool(const std::string& file, std::string& error)>;

  enum class State { Running, Finished, Quit, Failed };

  ScriptRunner(Script script, Screenshot screenshot, std::ostream& notes);

  // Carries out what is due before the next frame; `delta` is the frame time since the last call
  // (unscaled: a wait of 10 s lasts 10 s of frames, whatever the battle's time scale).
  State beforeFrame(Runtime& runtime, double delta);
  // "file:line: what went wrong" once the state is Failed.
  const std::string& error() const { return error_; }

 private:
  // Starts step `index_`; true when it is done at once, false when it spans frames or failed.
  bool start(Scene& scene, const ScriptStep& step);
  // Advances the step in progress by `delta`; true once it is over.
  bool advance(Scene& scene, const ScriptStep& step, double delta);
  bool fail(const ScriptStep& step, const std::string& what);
  State settle(Scene* scene);  // lets go of held keys and pointers once the script has failed
  std::optional<glm::vec2> resolve(Scene& scene, const ScriptStep& step, const ScriptPoint& point);
  void releaseHeld(Scene* scene);

  Script script_;
  Screenshot screenshot_;
  std::ostream& notes_;
  std::size_t index_ = 0;
  bool inProgress_ = false;  // step index_ has started and spans frames
  double elapsed_ = 0.0;     // seconds the step in progress has run
  glm::vec2 from_{0.0f}, to_{0.0f};  // drag ends, joystick centre and push, in screen pixels
  State state_ = State::Running;
  std::string error_;
};

}  // namespace zd
