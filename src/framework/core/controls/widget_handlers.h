#pragma once

#include "platform/ui/controls/button.h"
#include "platform/ui/controls/toggle.h"

namespace Daxo {

// What the behaviours of a button and of a toggle share.
class WidgetHandler : public Component {
 public:
  bool center_pivot = true;

 protected:
  void OnWake() override;

  Ref<ui::Box> uiRect;
};

// Base of a component that acts when the button on its node is tapped.
class ButtonClickHandler : public WidgetHandler {
 public:
  virtual void OnButtonClick() = 0;

 protected:
  void OnWake() override;

  Ref<ui::Button> button;
};

// Base of a component that follows the toggle on its node.
class ToggleButton : public WidgetHandler {
 public:
  virtual void OnValueChanged(bool val) = 0;
  // A new value is reported like one from a tap.
  void SetToggle(bool param) { toggle->SetOn(param); }

 protected:
  void OnWake() override;

  Ref<ui::Toggle> toggle;
};

}  // namespace Daxo
