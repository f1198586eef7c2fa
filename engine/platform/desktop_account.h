#pragma once
// The desktop stand-ins for the platform's account and play-time services.
//
// DesktopAccountService signs in to a local profile. A profile that signed in before is signed
// in again at once, as phone platforms do; otherwise, with a player at hand
// (Platform::interactive()), login() waits for the sign-in dialog (SignInDialog) to answer, and
// without one it signs in at once. Cancelling fails with PlatformError 80002 and is remembered
// (signInCancelled) until the next login, so the dialog can offer another try. The profile's
// open id is made at the first sign-in and kept in "platform_account.json" in the data
// directory, so it stays the same across runs; a damaged file is moved aside and a new id made.
//
// DesktopPlayTimeService reports through its callback, once started for an account, the code
// of the setting "platformPlayTimeCode" (500, play allowed, by default) with the message of
// "platformPlayTimeMessage"; other codes exercise the game's other branches.

#include <optional>
#include <string>

#include "engine/platform/account_service.h"

namespace zd {

class DesktopAccountService final : public AccountService {
 public:
  static constexpr int kCancelCode = 80002;

  void init(const std::string& /*clientId*/) override {}  // the local profile needs no client id
  Async<AccessToken> login() override;
  Async<std::optional<AccountProfile>> fetchProfile() override;

  // The dialog's side: whether a login waits for an answer, and the answer.
  bool signInPending() const { return pending_.has_value(); }
  void answerSignIn(bool signIn);
  bool signedIn() const { return signedIn_; }
  bool signInCancelled() const { return cancelled_; }

 private:
  void signIn(Completer<AccessToken>& answer);

  std::optional<Completer<AccessToken>> pending_;
  bool signedIn_ = false;
  bool cancelled_ = false;
};

class DesktopPlayTimeService final : public PlayTimeService {
 public:
  void init(const PlayTimeConfig& config, Callback callback) override;
  void start(const std::string& openId, bool flag) override;
  // The desktop stand-in has no configuration beyond its settings.
  void setGlobalGameId(const std::string& /*gameId*/) override {}

 private:
  Callback callback_;
};

// The local profile's open id, made and stored on first use.
std::string desktopOpenId();
// Whether this data directory holds a profile that signed in before.
bool desktopProfileExists();

}  // namespace zd
