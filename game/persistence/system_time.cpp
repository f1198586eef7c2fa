/*
 * Carries a timestamp as six separate numbers under one-letter keys; the constructor takes them as
 * given, with no range check.
 */
#include "game/persistence/system_time.h"

namespace zd {

SystemTime::SystemTime(int n_, int y_, int r_, int h_, int m_, int s_) : n(n_), y(y_), r(r_), h(h_), m(m_), s(s_) {}

void SystemTime::fields(FieldVisitor& v) {
  field(v, "n", n);
  field(v, "y", y);
  field(v, "r", r);
  field(v, "h", h);
  field(v, "m", m);
  field(v, "s", s);
}

}  // namespace zd
