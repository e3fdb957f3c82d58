/*
 * Joins and leaves the overlay stack as its node is enabled and disabled, except when the stack
 * does the switching.
 */
#include "framework/core/dialogs/ordered_scene_object.h"

#include "platform/scene/node.h"

namespace Daxo {

void OrderedSceneObject::OnVisibilityChanged(bool visible) {
  ignoreNext_ = true;
  GetNode().SetShown(visible);
  ignoreNext_ = false;
  (visible ? OnShown : OnHide)();
}

void OrderedSceneObject::OnEnabled() {
  if (!ignoreNext_) OrderedViewsManager::AddView(this, order);
}

void OrderedSceneObject::OnDisabled() {
  if (!ignoreNext_) OrderedViewsManager::RemoveView(this);
}

// A view hidden by the stack skipped the removal in OnDisabled, so it is still listed here.
void OrderedSceneObject::OnDestroyed() { OrderedViewsManager::RemoveView(this); }

}  // namespace Daxo
