#pragma once
// SystemTime: a wall-clock timestamp in local time ("\时间信息.json"), saved at a pause in the
// lobby and read by the daily reset and the chest's offline catch-up. Only ever built by code.

#include "engine/core/fields.h"

namespace zd {

struct SystemTime {
  int n = 0;  // year
  int y = 0;  // month, 1 to 12
  int r = 0;  // day of month, 1 to 31
  int h = 0;  // hour, 0 to 23
  int m = 0;  // minute, 0 to 59
  int s = 0;  // second, 0 to 59

  SystemTime() = default;
  SystemTime(int n, int y, int r, int h, int m, int s);
  void fields(FieldVisitor& v);
};

}  // namespace zd
