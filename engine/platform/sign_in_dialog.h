#pragma once
// SignInDialog: the desktop account's sign-in dialog. It shows `panel` while a login of the
// desktop account service waits for the player and hides it otherwise; the panel's buttons call
// SignIn or Cancel (cancelling fails the login with code 80002). Without a player at hand
// (Platform::interactive() off) logins do not wait and the panel stays hidden. Hooks: onFrame.

#include "engine/core/component.h"

namespace zd {

class SignInDialog : public Component {
 public:
  Ref<Entity> panel;  // the dialog's visible part, with the two buttons

  void fields(FieldVisitor& v) override { field(v, "panel", panel); }
  void onFrame() override;
  void SignIn();
  void Cancel();
};

void registerSignInDialog();

}  // namespace zd
