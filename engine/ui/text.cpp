/*
 * Ties the label's content fields to their stored names.
 */
#include "engine/ui/text.h"

namespace zd {

void Text::fields(FieldVisitor& v) {
  field(v, "text", text);
  field(v, "color", color);
  field(v, "fontSize", fontSize);
  field(v, "alignment", alignment);
}

}  // namespace zd
