/*
 * Gives tests a component whose hooks append to one log shared by the whole test program, so the
 * order of calls can be compared as a list of strings. The log is never emptied here: each test
 * clears it when its setup is done. Types must be registered before content or delayed calls can
 * use them by name.
 */
#pragma once
// A test component that records every hook it receives as "<label>.<hook>".

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/entity.h"
#include "engine/core/type_registry.h"

namespace zd::test {

inline std::vector<std::string>& hookLog() {
  static std::vector<std::string> log;
  return log;
}

class Recorder : public Component {
 public:
  std::string label;
  int counter = 0;
  Ref<Entity> other;

  // These names are the keys content files use, and they appear in load errors as, for example,
  // "Recorder.counter".
  void fields(FieldVisitor& v) override {
    field(v, "label", label);
    field(v, "counter", counter);
    field(v, "other", other);
  }
  void onCreate() override { note("create"); }
  void onEnable() override { note("enable"); }
  void onFirstFrame() override { note("first"); }
  void onFixedStep() override { note("fixed"); }
  void onFrame() override { note("frame"); }
  void onDisable() override { note("disable"); }
  void onDestroy() override { note("destroy"); }
  void onPause(bool paused) override { note(paused ? "pause" : "resume"); }
  void Ping() { note("ping"); }
  void Count(int by) { counter += by; }

  void note(const char* hook) { hookLog().push_back(label + "." + hook); }
};

// The same recorder with an earlier execution order.
class EarlyRecorder : public Recorder {};

// Called by fixtures and again by each addRecorder(), so repeated registration has to be harmless.
inline void registerRecorders() {
  TypeRegistry::instance().component<Recorder>("Recorder").method("Ping", &Recorder::Ping).method("Count", &Recorder::Count);
  TypeRegistry::instance()
      .component<EarlyRecorder>("EarlyRecorder")
      .order(-100)
      .method("Ping", &Recorder::Ping);
}

inline Recorder& addRecorder(Entity& e, const std::string& label) {
  registerRecorders();
  auto& r = e.addComponent<Recorder>();
  // Entries are prefixed with the label at the moment of the hook, so it is set right after the
  // component is added.
  r.label = label;
  return r;
}

}  // namespace zd::test
