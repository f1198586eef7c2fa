#include "app/headless_run.h"

#include <chrono>
#include <cmath>
#include <cstdio>

#include "app/run_drivers.h"
#include "app/termination_signals.h"
#include "engine/core/application.h"
#include "engine/core/runtime.h"
#include "engine/core/storage.h"
#include "engine/platform/account_service.h"

namespace zd {

int runHeadless(const CommandLine& cl, GameSetup& setup, std::ostream& out, std::ostream& err) {
  std::string error;
  auto drivers = RunDrivers::make(cl, nullptr, err, error);
  if (!drivers) {
    err << "zone-defence: " << error << '\n';
    return 2;
  }
  std::optional<long long> frames;
  if (cl.frames) frames = *cl.frames;
  else if (cl.seconds || !drivers->hasScript())
    frames = std::llround(cl.seconds.value_or(kHeadlessDefaultSeconds) / kHeadlessFrameDelta);
  // A script stands in for the player: the sign-in dialog waits for its click.
  const bool wasInteractive = Platform::interactive();
  if (drivers->hasScript()) Platform::setInteractive(true);

  Runtime runtime(sceneLoaderFor(*setup.content));
  runtime.scenes().loadNow(setup.firstScene);
  int code = 0;
  for (long long f = 0; !frames || f < *frames; ++f) {
    const ScriptRunner::State state = drivers->beforeFrame(runtime, kHeadlessFrameDelta);
    if (state == ScriptRunner::State::Failed) {
      err << "zone-defence: " << drivers->scriptError() << '\n';
      code = 1;
      break;
    }
    if (state == ScriptRunner::State::Quit || (state == ScriptRunner::State::Finished && !frames)) break;
    // A quit control pressed by the script, or a termination signal.
    if (Application::quitRequested() || terminationSignal() != 0) break;
    const auto began = std::chrono::steady_clock::now();
    runtime.frame(static_cast<float>(kHeadlessFrameDelta));
    drivers->afterFrame(runtime, std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count());
  }
  // The run ends as a quit does: every component hears the pause first.
  runtime.pause(true);
  Platform::setInteractive(wasInteractive);
  Scene* scene = runtime.scenes().activeScene();
  char seconds[32];
  std::snprintf(seconds, sizeof seconds, "%.2f", runtime.simulatedSeconds());
  out << "headless: scene " << (scene ? scene->name() : std::string("-")) << ", " << runtime.framesRun()
      << " frames, " << seconds << " simulated seconds, " << (scene ? scene->entityCount() : 0) << " entities\n";
  Storage::flush();  // the saves of the quit are made, and their failures known
  if (Storage::anyWriteFailed()) {
    out << "headless: saves failed: progress was not kept (see the \"cannot write\" lines)\n";
    code = 1;
  }
  if (!drivers->finish(error)) {
    err << "zone-defence: " << error << '\n';
    code = 1;
  }
  return code;
}

}  // namespace zd
