#pragma once
// The platform's account and play-time (anti-addiction) services, as the game sees them.
// Platform::account() and Platform::playTime() give the installed implementations; the desktop
// ones (desktop_account.h) are installed unless a test or a phone build installs others.
//
// Contract: call every operation on the main thread. Asynchronous answers resume their waiter
// on the main thread through the TaskQueue; the play-time callback is also invoked there.

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/platform/async.h"

namespace zd {

// A failure reported by the account service: the platform's code and message.
class PlatformError : public std::runtime_error {
 public:
  PlatformError(int code, std::string message)
      : std::runtime_error("platform error " + std::to_string(code)), code_(code), message_(std::move(message)) {}
  int code() const { return code_; }
  const std::string& message() const { return message_; }

 private:
  int code_;
  std::string message_;
};

// The token of a signed-in session. It has no text conversion and no stream output, so it
// cannot reach the debug log by accident; reveal() is for the platform calls that need it.
class AccessToken {
 public:
  explicit AccessToken(std::string value) : value_(std::move(value)) {}
  const std::string& reveal() const { return value_; }

 private:
  std::string value_;
};

struct AccountProfile {
  std::string openId;  // stays the same for one player
};

class AccountService {
 public:
  virtual ~AccountService() = default;
  virtual void init(const std::string& clientId) = 0;
  // Fails with PlatformError (80002 when the player cancels).
  virtual Async<AccessToken> login() = 0;
  // The signed-in player's profile; none when nobody is signed in.
  virtual Async<std::optional<AccountProfile>> fetchProfile() = 0;
};

struct PlayTimeConfig {
  std::string gameId;
  bool useSwitchAccount = false;  // the service's own switch-account control
};

class PlayTimeService {
 public:
  using Callback = std::function<void(int code, const std::string& message)>;
  virtual ~PlayTimeService() = default;
  virtual void init(const PlayTimeConfig& config, Callback callback) = 0;
  // Runs the service's checks for the player; answers come through the callback.
  virtual void start(const std::string& openId, bool flag) = 0;
  virtual void setGlobalGameId(const std::string& gameId) = 0;
};

class Platform {
 public:
  static AccountService& account();
  static PlayTimeService& playTime();
  // Replaces an implementation; null puts the desktop one back.
  static void install(std::unique_ptr<AccountService> service);
  static void install(std::unique_ptr<PlayTimeService> service);
  // Whether a player can answer dialogs (a window is open). Off by default, as in a headless run.
  static bool interactive();
  static void setInteractive(bool interactive);
};

}  // namespace zd
