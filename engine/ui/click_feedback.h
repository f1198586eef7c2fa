#pragma once
// ClickFeedback: what every button and toggle does when it is clicked while interactable, before
// its own calls: the engine sets it to play the "click" sound. Empty by default, so the UI
// library stands alone.

#include <functional>
#include <utility>

namespace zd {

class ClickFeedback {
 public:
  static void set(std::function<void()> feedback) { feedback_ = std::move(feedback); }
  static void give() {
    if (feedback_) feedback_();
  }

 private:
  static inline std::function<void()> feedback_;
};

}  // namespace zd
