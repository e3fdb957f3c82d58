#pragma once

#include "framework/basement/views/ordered_views_manager.h"
#include "platform/scene/component.h"

namespace Daxo {

// Puts its node into the overlay stack, which then shows and hides it. Hidden by anyone else, it leaves the stack.
class OrderedSceneObject final : public Component, public IOrderedView {
 public:
  int order = 0;
  Action OnShown;
  Action OnHide;

  void OnVisibilityChanged(bool visible) override;

 private:
  void OnEnabled() override;
  void OnDisabled() override;
  void OnDestroyed() override;

  // Set while the stack itself switches the node.
  bool ignoreNext_ = false;
};

}  // namespace Daxo
