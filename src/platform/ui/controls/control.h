#pragma once

#include "platform/ui/touch/listeners.h"
#include "platform/ui/visuals/visual.h"

namespace ui {

// Something the player operates. It looks pressed under a finger and dull while it takes no input. Only the drawing
// changes: scales and colours stay as their owners set them.
class Control : public Element, public PressListener, public Filter {
 public:
  enum class Feedback { None, Darken, DarkenAndShrink };

  bool interactable = true;
  Feedback feedback = Feedback::DarkenAndShrink;
  bool dullsWhenLocked = true;

  // Also false while it is not running or an alpha group above forbids it.
  bool IsInteractable() const;
  bool IsPressed() const { return pressed_ && IsInteractable(); }

  void OnPress(const Pointer& pointer) override { pressed_ = pointer.tapTarget == &GetNode(); }
  void OnTapLost() override { pressed_ = false; }
  void OnRelease(const Pointer& /*pointer*/) override { pressed_ = false; }
  Painter Apply(const Painter& painter) const override;

 protected:
  void OnDisabled() override { pressed_ = false; }

 private:
  bool pressed_ = false;
};

}  // namespace ui
