#include "game/rewards/treasure_chest.h"

#include <chrono>
#include <optional>
#include <string>

#include "engine/core/entity.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/persistence/local_clock.h"
#include "game/save_store/save_system.h"
#include "game/rewards/two_hour_box.h"

namespace zd {

namespace {
constexpr long long kDay = 86400;

// Seconds from 1970-01-01 00:00 of a local date and time read as plain calendar arithmetic;
// none when the date does not exist.
std::optional<long long> secondsOf(const SystemTime& t) {
  using namespace std::chrono;
  const year_month_day date{year{t.n}, month{static_cast<unsigned>(t.y)}, day{static_cast<unsigned>(t.r)}};
  if (t.y < 1 || t.r < 1 || !date.ok()) return std::nullopt;
  return static_cast<long long>(sys_days(date).time_since_epoch().count()) * kDay + t.h * 3600LL + t.m * 60LL + t.s;
}
}  // namespace

void TreasureChest::fields(FieldVisitor& v) {
  field(v, "saveSystem", saveSystem, kRequired);
  field(v, "button宝箱", button宝箱, kRequired);
  field(v, "times", times);
  field(v, "text宝箱", text宝箱);
  field(v, "treasuretims", treasuretims);
  field(v, "twohourbox", twohourbox, kRequired);
}

void TreasureChest::onFirstFrame() {
  if (button宝箱) button宝箱->setEnabled(false);
  text宝箱 = entity().getComponent<Text>();
  Calculate();
}

void TreasureChest::onFrame() {
  times += Time::delta();
  if (times < 1.0f) return;
  if (treasuretims.ready()) {
    if (text宝箱) text宝箱->text = "领取";
    if (button宝箱) button宝箱->setEnabled(true);
  } else {
    if (text宝箱)
      text宝箱->text =
          std::to_string(treasuretims.h) + ":" + std::to_string(treasuretims.m) + ":" + std::to_string(treasuretims.s);
    treasuretims.Minus(1);
  }
  times = 0.0f;  // the rest of the frame beyond the full second is dropped
}

void TreasureChest::onDestroy() { saveCountdown(); }

void TreasureChest::Calculate() {
  // Without a store nothing was loaded: the chest is ready.
  if (!saveSystem) {
    treasuretims = Treasuretims(0, 0, Treasuretims::kReady);
    return;
  }
  const std::optional<long long> saved = secondsOf(saveSystem->Liaddatetime());
  const std::optional<long long> now = secondsOf(LocalClock::now());
  if (!saved || !now) {
    Log::write("TreasureChest: the saved clock is not a date; no time away is counted");
    return;
  }
  // Split as a signed span: every component carries the span's sign. A clock set back gives a
  // negative span, which lengthens the countdown; its whole days are not counted.
  const long long span = *now - *saved;
  const long long days = span / kDay;
  const int hours = static_cast<int>(span % kDay / 3600);
  const int minutes = static_cast<int>(span % 3600 / 60);
  const int seconds = static_cast<int>(span % 60);
  if (days >= 1 || hours >= treasuretims.h + 1) {
    treasuretims = Treasuretims(0, 0, Treasuretims::kReady);
    return;
  }
  treasuretims.Maxushms(hours, minutes, seconds);
}

void TreasureChest::Receive宝箱() {
  treasuretims = Treasuretims(kHours, 0, 0);
  if (button宝箱) button宝箱->setEnabled(false);
}

void TreasureChest::OnSaveTreasuretims() {
  Receive宝箱();
  saveCountdown();
  if (twohourbox) twohourbox->Twohuorbox();
}

// The catch-up counts from the saved clock, so both are written together.
void TreasureChest::saveCountdown() {
  if (!saveSystem) return;
  saveSystem->Savedatetime();
  saveSystem->SaveTreasuretims();
}

}  // namespace zd
