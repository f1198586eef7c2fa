/*
 * Answers sign-in and play-time requests locally, from a small JSON profile and two settings. A
 * login's completer is settled at once through signIn(), or parked in pending_ until
 * answerSignIn() takes it out. fetchProfile() gives an id only once signIn() has run on the same
 * object, and start() needs the callback that init() stores.
 */
#include "engine/platform/desktop_account.h"

#include <nlohmann/json.hpp>
#include <random>

#include "engine/core/log.h"
#include "engine/core/settings.h"
#include "engine/core/storage.h"
#include "engine/core/task_queue.h"

namespace zd {

namespace {
std::string randomHex(int digits) {
  static const char* kHex = "0123456789abcdef";
  std::random_device device;
  std::uniform_int_distribution<int> pick(0, 15);
  std::string out;
  for (int i = 0; i < digits; ++i) out += kHex[pick(device)];
  return out;
}

std::string profilePath() { return Storage::dataPath() + "/platform_account.json"; }

std::string storedOpenId() {
  const auto text = Storage::readText(profilePath());
  // The false turns parse exceptions off: malformed text gives a discarded value, which fails
  // is_object() below.
  const auto parsed = nlohmann::json::parse(text.value_or(""), nullptr, false);
  // value() throws on anything but an object, so is_object() comes first; a missing key yields
  // null, which is not a string.
  if (parsed.is_object() && parsed.value("openId", nlohmann::json()).is_string())
    return parsed["openId"].get<std::string>();
  return {};
}
}  // namespace

bool desktopProfileExists() { return Storage::exists(profilePath()) && !storedOpenId().empty(); }

std::string desktopOpenId() {
  const std::string path = profilePath();
  if (Storage::exists(path)) {
    if (std::string id = storedOpenId(); !id.empty()) return id;
    // The move happens inside the log call's arguments; dropping this line would leave the damaged
    // file at the path written below.
    Log::write("account: {0} is damaged, moved to {1}", path, Storage::moveAside(path));
  }
  const std::string id = randomHex(32);
  Storage::writeText(path, nlohmann::json{{"openId", id}}.dump());  // a failure is logged and reported by Storage
  return id;
}

Async<AccessToken> DesktopAccountService::login() {
  Completer<AccessToken> answer;
  // Taken before answer may be moved into pending_, which leaves its link null.
  Async<AccessToken> result = answer.async();
  cancelled_ = false;
  if (Platform::interactive() && !desktopProfileExists()) {
    pending_ = std::move(answer);  // a second login replaces the first, which then fails as abandoned
  } else {
    signIn(answer);
  }
  return result;
}

void DesktopAccountService::answerSignIn(bool accepted) {
  if (!pending_) return;
  Completer<AccessToken> answer = std::move(*pending_);
  // A moved-from optional still holds a value, so without the reset signInPending() would stay
  // true.
  pending_.reset();
  if (accepted) {
    signIn(answer);
  } else {
    cancelled_ = true;
    answer.setError(PlatformError(kCancelCode, "用户取消了登录"));
  }
}

void DesktopAccountService::signIn(Completer<AccessToken>& answer) {
  desktopOpenId();  // the profile exists from the first sign-in on
  signedIn_ = true;
  answer.setValue(AccessToken(randomHex(40)));
}

Async<std::optional<AccountProfile>> DesktopAccountService::fetchProfile() {
  Completer<std::optional<AccountProfile>> answer;
  answer.setValue(signedIn_ ? std::optional<AccountProfile>(AccountProfile{desktopOpenId()}) : std::nullopt);
  return answer.async();
}

void DesktopPlayTimeService::init(const PlayTimeConfig& /*config*/, Callback callback) {
  callback_ = std::move(callback);
}

void DesktopPlayTimeService::start(const std::string& openId, bool /*flag*/) {
  if (!callback_ || openId.empty()) {
    Log::write("play-time: start ignored, {0}", callback_ ? "no open id" : "service not initialised");
    return;
  }
  const int code = Settings::getInt("platformPlayTimeCode", 500);
  const std::string message = Settings::getString("platformPlayTimeMessage", "");
  // Posted with its own copy of the callback, so the answer never arrives inside start() and does
  // not need this object.
  TaskQueue::post([callback = callback_, code, message] { callback(code, message); });
}

}  // namespace zd
