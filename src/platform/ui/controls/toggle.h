#pragma once

#include "platform/ui/controls/control.h"

namespace ui {

class ToggleSet;

// A switch that a tap flips.
class Toggle final : public Control, public TapListener {
 public:
  // Raised whenever the value changes, by a tap or by SetOn.
  Event<bool> changed;

  bool IsOn() const { return on_; }
  void SetOn(bool on);
  // Either node may be null. The first is shown only while the toggle is on, the second only while it is off.
  void SetMarks(Node* whenOn, Node* whenOff = nullptr);
  void Join(ToggleSet& set);

  void OnTap(const Pointer& pointer) override;

 private:
  void ShowMarks() const;

  bool on_ = false;
  Ref<Node> whenOn_;
  Ref<Node> whenOff_;
  Ref<ToggleSet> set_;
};

// Of the toggles that have joined it at most one is on, and a tap does not switch that one off.
class ToggleSet final : public Component {
 private:
  friend class Toggle;
  Ref<Toggle> chosen_;
};

}  // namespace ui
