#pragma once
// ToastBoard: shows the newest of the Toasts (engine/core/toasts.h) for `seconds` of real time
// (pauses and the time scale do not hold it up), then hides it.
//
// ToastBoard shows `panel` (an opaque pill with a Text inside) while a message is up.
// Hook: onFrame.

#include <string>

#include "engine/core/component.h"
#include "engine/core/toasts.h"

namespace zd {

class ToastBoard : public Component {
 public:
  Ref<Entity> panel;     // shown while a message is up
  float seconds = 2.5f;  // how long a message stays

  void fields(FieldVisitor& v) override {
    field(v, "panel", panel, kRequired);
    field(v, "seconds", seconds);
  }
  void onFrame() override;
  // A message from content (a locked control's click).
  void Post(const std::string& message) { Toasts::post(message); }

  // The message shown now, "" when none is.
  const std::string& shown() const { return shown_; }

 private:
  std::string shown_;
  float left_ = 0.0f;
};

}  // namespace zd
