#pragma once

#include "platform/ui/controls/control.h"

namespace Daxo {

// Turns a tap on its node into Click, unless a control on that node takes no input.
class PointerClickBase : public Component, public ui::TapListener {
 public:
  void OnTap(const ui::Pointer& pointer) override {
    if (!selectable || selectable->IsInteractable()) Click(&pointer);
  }

  // There is no pointer when code clicks.
  virtual void Click(const ui::Pointer* eventData = nullptr) = 0;

 protected:
  void OnWake() override { selectable = GetNode().Get<ui::Control>(); }

  Ref<ui::Control> selectable;
};

// A tap as an event.
class PointerClickHandler : public PointerClickBase {
 public:
  Event<const ui::Pointer*> click;

  PointerClickHandler& OnClick(Handler<const ui::Pointer*> handler) {
    click += std::move(handler);
    return *this;
  }

  void Click(const ui::Pointer* eventData = nullptr) override { click(eventData); }
};

}  // namespace Daxo
