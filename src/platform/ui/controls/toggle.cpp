#include "platform/ui/controls/toggle.h"

#include <utility>

namespace ui {

void Toggle::SetOn(bool on) {
  if (std::exchange(on_, on) == on) return;
  ShowMarks();
  if (set_) Join(*set_);
  changed(on);
}

void Toggle::SetMarks(Node* whenOn, Node* whenOff) {
  whenOn_ = whenOn;
  whenOff_ = whenOff;
  ShowMarks();
}

void Toggle::Join(ToggleSet& set) {
  set_ = set;
  if (!on_) return;
  const Ref<Toggle> previous = std::exchange(set.chosen_, this);
  if (previous && previous != this) previous->SetOn(false);
}

void Toggle::OnTap(const Pointer& /*pointer*/) {
  if (IsInteractable()) SetOn(set_ || !on_);
}

void Toggle::ShowMarks() const {
  if (whenOn_) whenOn_->SetShown(on_);
  if (whenOff_) whenOff_->SetShown(!on_);
}

}  // namespace ui
