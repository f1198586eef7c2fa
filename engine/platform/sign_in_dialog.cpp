#include "engine/platform/sign_in_dialog.h"

#include "engine/core/entity.h"
#include "engine/core/type_registry.h"
#include "engine/platform/desktop_account.h"

namespace zd {

namespace {
DesktopAccountService* desktopAccount() { return dynamic_cast<DesktopAccountService*>(&Platform::account()); }
}  // namespace

void SignInDialog::onFrame() {
  auto* account = desktopAccount();
  const bool waiting = account && account->signInPending();
  if (panel && panel->activeSelf() != waiting) panel->setActive(waiting);
}

void SignInDialog::SignIn() {
  if (auto* account = desktopAccount()) account->answerSignIn(true);
}

void SignInDialog::Cancel() {
  if (auto* account = desktopAccount()) account->answerSignIn(false);
}

void registerSignInDialog() {
  TypeRegistry::instance()
      .component<SignInDialog>("SignInDialog")
      .method("SignIn", &SignInDialog::SignIn)
      .method("Cancel", &SignInDialog::Cancel);
}

}  // namespace zd
