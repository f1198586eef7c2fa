/*
 * Builds the optional drivers of a run and passes each frame to those that exist. A frame loop
 * calls make once, beforeFrame and afterFrame around each frame, then finish to write the report.
 */
#include "app/run_drivers.h"

namespace zd {

std::unique_ptr<RunDrivers> RunDrivers::make(const CommandLine& cl, ScriptRunner::Screenshot screenshot,
                                             std::ostream& notes, std::string& error) {
  std::unique_ptr<RunDrivers> drivers(new RunDrivers(cl));
  if (!cl.script.empty()) {
    auto script = loadScript(cl.script, error);
    if (!script) return nullptr;
    drivers->script_.emplace(std::move(*script), std::move(screenshot), notes);
  }
  return drivers;
}

ScriptRunner::State RunDrivers::beforeFrame(Runtime& runtime, double delta) {
  // Autoplay acts first, so the script's steps come after its input; only the script's state can
  // end the run.
  if (autoplay_) autoplay_->beforeFrame(runtime, delta);
  return script_ ? script_->beforeFrame(runtime, delta) : ScriptRunner::State::Running;
}

void RunDrivers::afterFrame(Runtime& runtime, double frameWallSeconds) {
  if (!reportFile_.empty()) report_.afterFrame(runtime, frameWallSeconds);
}

bool RunDrivers::finish(std::string& error) const {
  return reportFile_.empty() || report_.write(reportFile_, error);
}

}  // namespace zd
