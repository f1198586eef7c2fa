#include "app/headless_run.h"

#include <cmath>
#include <cstdio>

#include "engine/core/runtime.h"
#include "engine/core/storage.h"

namespace zd {

int runHeadless(const CommandLine& cl, GameSetup& setup, std::ostream& out) {
  const long long frames =
      cl.frames ? *cl.frames : std::llround(cl.seconds.value_or(kHeadlessDefaultSeconds) / kHeadlessFrameDelta);
  Runtime runtime(sceneLoaderFor(*setup.content));
  runtime.scenes().loadNow(setup.firstScene);
  for (long long f = 0; f < frames; ++f) runtime.frame(static_cast<float>(kHeadlessFrameDelta));
  // The run ends as a quit does: every component hears the pause first.
  runtime.pause(true);
  Scene* scene = runtime.scenes().activeScene();
  char seconds[32];
  std::snprintf(seconds, sizeof seconds, "%.2f", runtime.simulatedSeconds());
  out << "headless: scene " << (scene ? scene->name() : std::string("-")) << ", " << runtime.framesRun()
      << " frames, " << seconds << " simulated seconds, " << (scene ? scene->entityCount() : 0) << " entities\n";
  if (Storage::anyWriteFailed()) {
    out << "headless: saves failed: progress was not kept (see the \"cannot write\" lines)\n";
    return 1;
  }
  return 0;
}

}  // namespace zd
