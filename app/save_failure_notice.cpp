/*
 * Checks after each frame for failed writes and posts one toast.
 */
#include "app/save_failure_notice.h"

#include "engine/core/storage.h"
#include "engine/ui/toast.h"

namespace zd {

void SaveFailureNotice::afterFrame() {
  if (told_ || !Storage::anyWriteFailed()) return;
  told_ = true;
  Toasts::post(kMessage);
}

}  // namespace zd
