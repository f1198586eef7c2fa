/*
 * Plays the steps as a small state machine driven once a frame. beforeFrame first advances a step
 * that spans frames, then starts further steps until one needs more time, fails or quits. start
 * sends the opening input and advance the later moves and the release, sharing from_, to_ and
 * elapsed_ between them. Once the state leaves Running it stays as it is, and later calls do
 * nothing but return it.
 */
#include "app/script_runner.h"

#include <algorithm>
#include <sstream>

#include "app/ui_target.h"
#include "engine/core/runtime.h"
#include "engine/ui/back_key.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_system.h"

namespace zd {

namespace {

using Kind = ScriptStep::Kind;

// A step that lasts `seconds` ends at the first frame boundary at or after it (never before).
bool over(double elapsed, double seconds) { return elapsed + 1e-9 >= seconds; }

// A stream prints 10 as "10", where std::to_string would give "10.000000".
std::string secondsText(double s) {
  std::ostringstream out;
  out << s;
  return out.str();
}

}  // namespace

ScriptRunner::ScriptRunner(Script script, Screenshot screenshot, std::ostream& notes)
    : script_(std::move(script)), screenshot_(std::move(screenshot)), notes_(notes) {}

ScriptRunner::State ScriptRunner::beforeFrame(Runtime& runtime, double delta) {
  if (state_ != State::Running) return state_;
  Scene* scene = runtime.scenes().activeScene();
  if (!scene) {
    error_ = script_.file + ": no scene is running";
    state_ = State::Failed;
    return state_;
  }
  if (inProgress_) {
    // When the step is over, the loop below goes on to the next one in the same call, so no frame
    // is lost between steps.
    if (!advance(*scene, script_.steps[index_], delta)) return settle(scene);
    inProgress_ = false;
    ++index_;
  }
  while (index_ < script_.steps.size()) {
    const ScriptStep& step = script_.steps[index_];
    if (step.kind == Kind::Quit) {
      releaseHeld(scene);
      state_ = State::Quit;
      return state_;
    }
    if (!start(*scene, step)) {
      // A false from start can also mean that the step failed or quit the run; only a step that
      // leaves the state Running is carried on by advance.
      inProgress_ = state_ == State::Running;
      elapsed_ = 0.0;
      return settle(scene);
    }
    ++index_;
  }
  state_ = State::Finished;
  return state_;
}

bool ScriptRunner::start(Scene& scene, const ScriptStep& step) {
  UiSystem& ui = scene.system<UiSystem>();
  std::string why;
  switch (step.kind) {
    // Time counts from the next call. At 1/60 s a frame, a wait of 0.05 s lasts three frames, and
    // a wait of 0 still lasts one.
    case Kind::Wait: return false;
    case Kind::WaitFor: return findUiTarget(scene, step.element, why).has_value();
    case Kind::Click: {
      const auto at = resolve(scene, step, step.at);
      if (!at) return false;
      ui.click(kPointer, *at);
      return false;  // one click a frame, as a finger can
    }
    case Kind::KeyDown: Input::keyDown(step.key); return true;
    case Kind::KeyUp: Input::keyUp(step.key); return true;
    case Kind::Hold: Input::keyDown(step.key); return false;
    case Kind::Back:
      // As the window does: with nothing to close and no question to ask, the back key quits.
      if (!handleBackKey(scene)) state_ = State::Quit;
      return false;
    case Kind::Joystick: {
      const auto stick = findJoystickTarget(scene, why);
      if (!stick) return fail(step, why);
      from_ = stick->centre;
      // The push is scaled by the stick's radius: 0.5 on a radius of 60 moves the pointer 30 from
      // the centre.
      to_ = stick->centre + step.stick * stick->radius;
      ui.pointerDown(kStickPointer, from_);
      ui.pointerMove(kStickPointer, to_);
      return false;
    }
    case Kind::Drag: {
      const auto from = resolve(scene, step, step.at);
      // Both ends are resolved before the pointer goes down, so a missing target leaves no press
      // behind. If `from` fails, `to` is not tried and the first message stands.
      const auto to = from ? resolve(scene, step, step.to) : std::nullopt;
      if (!to) return false;
      from_ = *from;
      to_ = *to;
      ui.pointerDown(kPointer, from_);
      return false;
    }
    case Kind::Screenshot:
      if (!screenshot_) {
        notes_ << script_.file << ":" << step.line << ": screenshot skipped: a headless run has no picture\n";
        return true;
      }
      // fail returns false, so this is true only when the picture was written.
      return screenshot_(step.file, why) || fail(step, why);
    case Kind::Quit: return true;
  }
  return true;
}

bool ScriptRunner::advance(Scene& scene, const ScriptStep& step, double delta) {
  elapsed_ += delta;
  UiSystem& ui = scene.system<UiSystem>();
  std::string why;
  switch (step.kind) {
    case Kind::WaitFor:
      // Looked for before the time-out is tested, so an element that appears on the last frame
      // still counts.
      if (findUiTarget(scene, step.element, why)) return true;
      if (over(elapsed_, step.seconds))
        return fail(step, "waited " + secondsText(step.seconds) + " s in vain: " + why);
      return false;
    case Kind::Hold:
      if (!over(elapsed_, step.seconds)) return false;
      Input::keyUp(step.key);
      return true;
    case Kind::Joystick:
      if (!over(elapsed_, step.seconds)) {
        ui.pointerMove(kStickPointer, to_);
        return false;
      }
      ui.pointerUp(kStickPointer, to_);
      return true;
    case Kind::Drag: {
      // A drag of 0 s jumps straight to its end, which also avoids dividing by zero. Otherwise the
      // share of time gone sets the place, 0.25 s of 0.5 s being half way, and the cap stops a
      // long frame from overshooting.
      const float t = step.seconds > 0 ? static_cast<float>(std::min(1.0, elapsed_ / step.seconds)) : 1.0f;
      const glm::vec2 p = from_ + (to_ - from_) * t;
      ui.pointerMove(kPointer, p);
      if (!over(elapsed_, step.seconds)) return false;
      ui.pointerUp(kPointer, p);
      return true;
    }
    // Wait runs for its seconds; Click and Back have 0 and so end on the next call.
    default: return over(elapsed_, step.seconds);
  }
}

std::optional<glm::vec2> ScriptRunner::resolve(Scene& scene, const ScriptStep& step, const ScriptPoint& point) {
  if (point.element.empty()) {
    const glm::vec2 screen = Canvas::screenSize();
    // The fraction runs down from the top while pointer positions run up from the bottom, so y is
    // flipped: 90% on a screen 720 high gives 72.
    return glm::vec2(point.fraction.x * screen.x, (1.0f - point.fraction.y) * screen.y);
  }
  std::string why;
  const auto target = findClickTarget(scene, point.element, why);
  if (!target) {
    fail(step, why);
    return std::nullopt;
  }
  return target->centre;
}

ScriptRunner::State ScriptRunner::settle(Scene* scene) {
  // Only a failure lets go here; a step still running needs its key or pointer kept down.
  if (state_ == State::Failed) releaseHeld(scene);
  return state_;
}

bool ScriptRunner::fail(const ScriptStep& step, const std::string& what) {
  error_ = script_.file + ":" + std::to_string(step.line) + ": " + what;
  state_ = State::Failed;
  return false;
}

void ScriptRunner::releaseHeld(Scene* scene) {
  Input::releaseAll();
  if (scene) scene->system<UiSystem>().releaseAll();
}

}  // namespace zd
