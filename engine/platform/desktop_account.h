#pragma once
// The desktop stand-ins for the platform's account and play-time services.
//
// DesktopAccountService signs in to a local profile. With a player at hand
// (Platform::interactive()) login() waits for the sign-in dialog (SignInDialog) to answer;
// otherwise it signs in at once. Cancelling fails with PlatformError 80002. The profile's open
// id is made at the first sign-in and kept in "platform_account.json" in the data directory, so
// it stays the same across runs; a damaged file is moved aside and a new id is made.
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

 private:
  void signIn(Completer<AccessToken>& answer);

  std::optional<Completer<AccessToken>> pending_;
  bool signedIn_ = false;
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

}  // namespace zd
