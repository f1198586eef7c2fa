/*
 * Ties the three opened-zone flags to their saved keys.
 */
#include "game/persistence/zone_progress.h"

namespace zd {

void ZoneProgress::fields(FieldVisitor& v) {
  field(v, "B区", B区);
  field(v, "A区", A区);
  field(v, "S区", S区);
}

}  // namespace zd
