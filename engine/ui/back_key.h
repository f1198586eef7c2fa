#pragma once
// The back key (Escape on a desktop, the phone's back button). It closes the topmost open
// Dismissable (the one drawn last: a dialog above its panel, an overlay above everything);
// with none open it asks through the scene's QuitPrompt whether to quit. handleBackKey returns
// false when the scene has neither, and the program then quits at once.
//
// Dismissable marks a dialog or panel that the back key closes: its `onBack` calls run (for
// instance the panel's own close button's), or, with none, its entity is hidden.
//
// QuitPrompt holds the question's `dialog`, whose buttons call Quit (the program ends as
// closing the window does, pausing and saving first) or Stay. The dialog is itself a
// Dismissable, so the back key answers "stay".

#include <vector>

#include "engine/core/component.h"
#include "engine/ui/ui_binding.h"

namespace zd {

class Scene;

class Dismissable : public Component {
 public:
  std::vector<UiBinding> onBack;

  void fields(FieldVisitor& v) override { field(v, "onBack", onBack); }
  void checkContent(ContentCheck& check) const override { checkAll(onBack, check, "onBack"); }
  void dismiss();
};

class QuitPrompt : public Component {
 public:
  Ref<Entity> dialog;

  void fields(FieldVisitor& v) override { field(v, "dialog", dialog, kRequired); }
  void Ask();
  void Quit();
  void Stay();
};

bool handleBackKey(Scene& scene);

void registerBackKeyTypes();

}  // namespace zd
