/*
 * Hands out the waiting text and resets both fields, so later posts start afresh.
 */
#include "engine/core/toasts.h"

namespace zd {

std::optional<std::string> Toasts::take() {
  std::optional<std::string> message = std::move(pending_);
  pending_.reset();
  previous_.clear();
  return message;
}

}  // namespace zd
