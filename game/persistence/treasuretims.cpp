/*
 * Does the countdown's borrowing arithmetic: Minus takes off seconds, Maxushms a whole span with
 * the help of GetTimsSs and TimesMm.
 */
#include "game/persistence/treasuretims.h"

namespace zd {

Treasuretims::Treasuretims(int h_, int m_, int s_) : h(h_), m(m_), s(s_) {}

void Treasuretims::fields(FieldVisitor& v) {
  field(v, "h", h);
  field(v, "m", m);
  field(v, "s", s);
}

int Treasuretims::Minus(int x) {
  // Borrowing adds 60 each time, so this ends after at most h * 60 + m borrows.
  while (s - x <= 0) {
    if (m > 0) {
      m -= 1;
      s += 60;
    } else if (h > 0) {
      h -= 1;
      // The next pass borrows the seconds: 1:00:01 less 1 becomes 0:60:01, then 0:59:61, and ends
      // as 0:59:60.
      m += 60;
    } else {
      s = kReady;
      return s;
    }
  }
  s -= x;
  return s;
}

bool Treasuretims::GetTimsSs() {
  if (m > 0) {
    m -= 1;
    s += 60;
    return true;
  }
  if (h >= 1) {
    h -= 1;
    // The hour is split into 59 minutes and 60 seconds, which keeps the total unchanged.
    m += 59;
    s += 60;
    return true;
  }
  return false;
}

bool Treasuretims::TimesMm() {
  if (h < 1) return false;
  h -= 1;
  m += 60;
  return true;
}

// For example, 1:05:10 less 0:10:20 borrows the hour (0:65:10, then 0:55:10), then a minute
// (0:54:70), and leaves 0:54:50. Running out is marked in s alone, so h and m may keep leftovers.
void Treasuretims::Maxushms(int hours, int minutes, int seconds) {
  if (h < hours) {
    s = kReady;
    return;
  }
  h -= hours;
  if (m < minutes && !TimesMm()) {
    s = kReady;
    return;
  }
  m -= minutes;
  if (s >= seconds) {
    s -= seconds;
  } else if (GetTimsSs()) {
    s -= seconds;
  } else {
    s = kReady;
  }
}

}  // namespace zd
