#pragma once
// SignInDialog: the desktop account's sign-in screen. It shows `panel` while a login of the
// desktop account service waits for the player and hides it otherwise; the panel's buttons call
// SignIn or Cancel (cancelling fails the login with code 80002). The game does not try again
// after a cancel, so the screen then shows `retryPanel`, whose buttons call Retry (the scene
// starts afresh, with a new login) or Quit. Without a player at hand (Platform::interactive()
// off) logins do not wait and both panels stay hidden. Hooks: onFrame.

#include "engine/core/component.h"

namespace zd {

class SignInDialog : public Component {
 public:
  Ref<Entity> panel;       // the dialog's visible part, with the two buttons
  Ref<Entity> retryPanel;  // shown after a cancel: sign in again, or quit

  void fields(FieldVisitor& v) override {
    field(v, "panel", panel, kRequired);
    field(v, "retryPanel", retryPanel, kRequired);
  }
  void onFrame() override;
  void SignIn();
  void Cancel();
  void Retry();
  void Quit();
};

void registerSignInDialog();

}  // namespace zd
