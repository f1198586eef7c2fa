#pragma once
// Treasuretims: the treasure chest countdown ("\宝箱开启信息.json"). An `s` of -999 marks a chest
// ready to be claimed; the store's fresh record when no file exists is (0, 0, -999).

#include "engine/core/fields.h"

namespace zd {

struct Treasuretims {
  static constexpr int kReady = -999;  // the `s` of a countdown that has run out

  int h = 0;  // hours remaining
  int m = 0;  // minutes remaining
  int s = 0;  // seconds remaining, or kReady

  Treasuretims() = default;
  Treasuretims(int h, int m, int s);
  void fields(FieldVisitor& v);

  // The countdown's arithmetic (the chest's timer). While running, `m` and `s` may briefly
  // hold 60: seconds run from 60 down to 1 within a minute.
  bool ready() const { return s <= -100; }             // any `s` of -100 or less counts as run out
  int Minus(int x);                                    // takes x seconds off, borrowing; returns `s`
  void Maxushms(int hours, int minutes, int seconds);  // takes an elapsed span off
  bool GetTimsSs();                                    // borrows 60 seconds; false with nothing to borrow
  bool TimesMm();                                      // borrows 60 minutes; false with no hour left
};

}  // namespace zd
