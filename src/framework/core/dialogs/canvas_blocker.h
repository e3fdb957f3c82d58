#pragma once

#include "platform/ui/touch/listeners.h"

namespace Daxo {

// Marks a layer that keeps touches from what is behind it. All blockers share the two events.
class CanvasBlocker : public Component, public ui::TapListener {
 public:
  static Event<bool>& OnCanvasLocked();
  static Event<>& OnClick();

  void OnTap(const ui::Pointer& /*pointer*/) override { OnClick()(); }

 private:
  void OnEnabled() override { OnCanvasLocked()(true); }
  void OnDisabled() override { OnCanvasLocked()(false); }
};

}  // namespace Daxo
