#pragma once
// The layout arithmetic shared by RectTransform queries and the UI system's element list.

#include "engine/ui/ui_rect.h"

namespace zd {

class Entity;
class RectTransform;

// The part of the parent rectangle `parent` that the anchors of `rect` span.
UiRect anchorBox(const RectTransform& rect, const UiRect& parent);
// The frame of `rect` laid out inside `parent`.
UiFrame childFrame(const UiFrame& parent, const RectTransform& rect);
// The frame that an element on `entity` is laid out in: that of the nearest entity above it with
// a Canvas or a RectTransform; with neither, a canvas of the default reference resolution.
UiFrame parentFrameOf(const Entity& entity);

}  // namespace zd
