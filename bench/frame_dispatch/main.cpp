// Frame dispatch cost: 10,000 active entities with 3 components each doing trivial work in
// onFrame and onFixedStep. Prints frame times and, last, the cost of one hook call.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/core/type_registry.h"

namespace {

constexpr int kEntities = 10000;
constexpr int kComponentsPerEntity = 3;
constexpr int kFrames = 600;
constexpr float kDelta = 0.02f;  // one fixed step per frame

long long gSink = 0;

template <int N>
class Worker : public zd::Component {
 public:
  int value = N;
  void onFrame() override { gSink += value; }
  void onFixedStep() override { gSink -= value; }
};

}  // namespace

int main() {
  auto& types = zd::TypeRegistry::instance();
  types.component<Worker<1>>("Worker1");
  types.component<Worker<2>>("Worker2");
  types.component<Worker<3>>("Worker3");

  zd::Runtime runtime;
  auto scene = std::make_unique<zd::Scene>("bench", &runtime.scenes());
  for (int i = 0; i < kEntities; ++i) {
    zd::Entity& e = scene->createEntity("e" + std::to_string(i));
    e.addComponent<Worker<1>>();
    e.addComponent<Worker<2>>();
    e.addComponent<Worker<3>>();
  }
  runtime.scenes().adopt(std::move(scene));
  for (int i = 0; i < 30; ++i) runtime.frame(kDelta);  // warm-up: first frames, list merges

  std::vector<double> frameMs;
  frameMs.reserve(kFrames);
  for (int i = 0; i < kFrames; ++i) {
    const auto t0 = std::chrono::steady_clock::now();
    runtime.frame(kDelta);
    const auto t1 = std::chrono::steady_clock::now();
    frameMs.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
  }
  std::sort(frameMs.begin(), frameMs.end());
  const double median = frameMs[frameMs.size() / 2];
  const double p99 = frameMs[frameMs.size() * 99 / 100];
  const double callsPerFrame = 2.0 * kEntities * kComponentsPerEntity;  // onFrame + onFixedStep
  std::printf("entities %d, components %d, frames %d (sink %lld)\n", kEntities, kEntities * kComponentsPerEntity,
              kFrames, gSink);
  std::printf("frame median %.3f ms  p99 %.3f ms\n", median, p99);
  std::printf("ns_per_call %.2f\n", median * 1e6 / callsPerFrame);
  return 0;
}
