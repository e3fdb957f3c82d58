#pragma once

#include "platform/ui/controls/control.h"

namespace ui {

class Button final : public Control, public TapListener {
 public:
  Event<> tapped;

  void OnTap(const Pointer& /*pointer*/) override {
    if (IsInteractable()) tapped();
  }
};

}  // namespace ui
