/*
 * Answers one press of the back key with at most one action. The walk over the scene's active
 * entities keeps the last enabled Dismissable it meets and dismisses that; only when there is none
 * is the quit prompt asked, and false tells the caller that nothing took the key.
 */
#include "engine/ui/back_key.h"

#include "engine/core/application.h"
#include "engine/core/entity.h"
#include "engine/core/scene.h"
#include "engine/core/type_registry.h"

namespace zd {

namespace {

// The last open Dismissable in draw order (parents before children, siblings in order).
Dismissable* topmost(Entity& e, Dismissable* found) {
  // An inactive entity hides its whole subtree, so its children are not searched.
  if (!e.activeSelf()) return found;
  // A later match replaces an earlier one; a disabled Dismissable is passed over, but its children
  // are still searched.
  if (auto* d = e.getComponent<Dismissable>(); d && d->enabled()) found = d;
  for (Entity* child : e.transform().children()) found = topmost(*child, found);
  return found;
}

QuitPrompt* quitPromptOf(Scene& scene) {
  for (Entity* root : scene.roots())
    if (auto* prompt = root->getComponentInChildren<QuitPrompt>(); prompt && prompt->isActiveAndEnabled()) return prompt;
  return nullptr;
}

}  // namespace

void Dismissable::dismiss() {
  if (onBack.empty()) {
    entity().setActive(false);
    return;
  }
  invokeAll(onBack, *this);
}

void QuitPrompt::Ask() {
  if (dialog) dialog->setActive(true);
}

void QuitPrompt::Quit() { Application::requestQuit(); }

void QuitPrompt::Stay() {
  if (dialog) dialog->setActive(false);
}

bool handleBackKey(Scene& scene) {
  Dismissable* open = nullptr;
  // The find is carried from root to root, so one under a later root wins.
  for (Entity* root : scene.roots()) open = topmost(*root, open);
  if (open) {
    open->dismiss();
    return true;
  }
  if (QuitPrompt* prompt = quitPromptOf(scene)) {
    prompt->Ask();
    return true;
  }
  return false;
}

void registerBackKeyTypes() {
  TypeRegistry& r = TypeRegistry::instance();
  r.component<Dismissable>("Dismissable");
  r.component<QuitPrompt>("QuitPrompt").method("Ask", &QuitPrompt::Ask).method("Quit", &QuitPrompt::Quit).method("Stay", &QuitPrompt::Stay);
}

}  // namespace zd
