/*
 * Holds one process-wide account service and one play-time service, building the desktop
 * implementation on first request when none was installed, and keeps the interactive flag beside
 * them.
 */
#include "engine/platform/account_service.h"
#include "engine/platform/desktop_account.h"

namespace zd {

namespace {
struct Installed {
  std::unique_ptr<AccountService> account;
  std::unique_ptr<PlayTimeService> playTime;
  bool interactive = false;
};
Installed& installed() {
  static Installed i;
  return i;
}
}  // namespace

AccountService& Platform::account() {
  auto& a = installed().account;
  if (!a) a = std::make_unique<DesktopAccountService>();
  return *a;
}

PlayTimeService& Platform::playTime() {
  auto& p = installed().playTime;
  if (!p) p = std::make_unique<DesktopPlayTimeService>();
  return *p;
}

// Assignment destroys the service held before, so a reference taken earlier from account()
// dangles. Installing null makes the next account() build the desktop service.
void Platform::install(std::unique_ptr<AccountService> service) { installed().account = std::move(service); }
void Platform::install(std::unique_ptr<PlayTimeService> service) { installed().playTime = std::move(service); }
bool Platform::interactive() { return installed().interactive; }
void Platform::setInteractive(bool interactive) { installed().interactive = interactive; }

}  // namespace zd
