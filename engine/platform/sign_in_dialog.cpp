/*
 * Polls the desktop account service each frame and mirrors its pending and cancelled states onto
 * two panels. The buttons only answer the service, so the panels follow at the next onFrame.
 */
#include "engine/platform/sign_in_dialog.h"

#include "engine/core/application.h"
#include "engine/core/entity.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/core/type_registry.h"
#include "engine/platform/desktop_account.h"

namespace zd {

namespace {
// Null when a different AccountService is installed; both panels are then hidden, and SignIn and
// Cancel do nothing.
DesktopAccountService* desktopAccount() { return dynamic_cast<DesktopAccountService*>(&Platform::account()); }

void show(const Ref<Entity>& part, bool shown) {
  // Acts only on a change, so setActive does not run every frame.
  if (part && part->activeSelf() != shown) part->setActive(shown);
}
}  // namespace

void SignInDialog::onFrame() {
  auto* account = desktopAccount();
  show(panel, account && account->signInPending());
  show(retryPanel, account && account->signInCancelled());
}

void SignInDialog::SignIn() {
  if (auto* account = desktopAccount()) account->answerSignIn(true);
}

void SignInDialog::Cancel() {
  if (auto* account = desktopAccount()) account->answerSignIn(false);
}

void SignInDialog::Retry() {
  // Without a scene manager Retry does nothing.
  if (scene().manager()) scene().manager()->load(scene().name());
}

void SignInDialog::Quit() { Application::requestQuit(); }

void registerSignInDialog() {
  TypeRegistry::instance()
      .component<SignInDialog>("SignInDialog")
      .method("SignIn", &SignInDialog::SignIn)
      .method("Cancel", &SignInDialog::Cancel)
      .method("Retry", &SignInDialog::Retry)
      .method("Quit", &SignInDialog::Quit);
}

}  // namespace zd
