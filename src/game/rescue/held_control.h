#pragma once

#include "game/shell/input/input_base.h"

// A tap target that acts for as long as the finger is on it: the siren's button, the pump and the hose.
class HeldControl : public InputBase {
 public:
  virtual void ButtonDown() { dwn = isActive = true; }
  virtual void ButtonUp() { dwn = isActive = false; }
  bool ChackActive() const { return !isDeActive; }

  bool OnTouchDown(Vec2 point) override;
  bool OnTouchUp(Vec2 point) override;
  bool OnTouchMove(Vec2 point) override;
  bool OnTouchExit(Vec2 point) override;

 protected:
  void DropFocus();
  bool Covers(Vec2 point) const;

  bool dwn = false;
  bool isActive = false;
  bool isDeActive = false;
};
