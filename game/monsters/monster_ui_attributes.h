#pragma once
// 怪物ui属性: copies the layout of one UI element (`a`) onto another (`rectTransform`) at
// creation: rotation, anchored position, size, pivot and scale. Hook: onCreate.

#include "engine/core/component.h"
#include "engine/ui/rect_transform.h"

namespace zd {

class 怪物ui属性 : public Component {
 public:
  Ref<RectTransform> rectTransform;  // receives the layout
  Ref<RectTransform> a;              // the layout copied

  void fields(FieldVisitor& v) override {
    field(v, "rectTransform", rectTransform);
    field(v, "a", a);
  }
  void onCreate() override;
  RectTransform* UiRectTransform() const { return rectTransform.get(); }
};

}  // namespace zd
