/*
 * Logs an exception that escapes a Task, rethrowing the current one to learn its type.
 */
#include "engine/platform/async.h"

#include "engine/core/log.h"

namespace zd {

void Task::promise_type::unhandled_exception() noexcept {
  try {
    throw;
  } catch (const std::exception& e) {
    Log::write("task failed: {0}", e.what());
  } catch (...) {
    Log::write("task failed: unknown error");
  }
}

}  // namespace zd
