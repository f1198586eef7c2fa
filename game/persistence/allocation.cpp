/*
 * Builds a fresh settings record from the sound state alone and names its three saved keys.
 */
#include "game/persistence/allocation.h"

namespace zd {

Allocation::Allocation(bool isaudio_) : isB_boos(false), isaudio(isaudio_), advertisementValue(10) {}

void Allocation::fields(FieldVisitor& v) {
  field(v, "isB_boos", isB_boos);
  field(v, "isaudio", isaudio);
  field(v, "advertisementValue", advertisementValue);
}

}  // namespace zd
