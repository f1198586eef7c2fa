/*
 * Registers the UI's component classes with the shared TypeRegistry, each under a string name, in
 * a single call. The list is written out by hand, so a class is registered here only through its
 * own line or through registerBackKeyTypes.
 */
#include "engine/ui/ui_types.h"

#include "engine/core/type_registry.h"
#include "engine/ui/back_key.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/grid_layout.h"
#include "engine/ui/image.h"
#include "engine/ui/joystick.h"
#include "engine/ui/portrait_layout.h"
#include "engine/ui/portrait_pose.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/text_backing.h"
#include "engine/ui/toast.h"
#include "engine/ui/toggle.h"
#include "engine/ui/world_ui_cover.h"

namespace zd {

void registerUiTypes() {
  TypeRegistry& r = TypeRegistry::instance();
  r.component<Canvas>("Canvas");
  r.component<RectTransform>("RectTransform");
  r.component<Text>("Text");
  r.component<Image>("Image");
  r.component<Button>("Button");
  r.component<Toggle>("Toggle");
  r.component<Slider>("Slider");
  r.component<Joystick>("Joystick");
  r.component<GridLayout>("GridLayout");
  r.component<PortraitLayout>("PortraitLayout");
  r.component<PortraitPose>("PortraitPose");
  // Post is also registered as a method under a string name; renaming the C++ member leaves that
  // string as it is.
  r.component<ToastBoard>("ToastBoard").method("Post", &ToastBoard::Post);
  r.component<TextBacking>("TextBacking");
  r.component<WorldUiCover>("WorldUiCover");
  registerBackKeyTypes();
}

}  // namespace zd
