#pragma once

#include "game/shell/input/input_base.h"

// Swallows the start of touches, so that the tap targets behind it get nothing.
class ButtonLocker : public InputBase {
 public:
  bool OnTouchDown(Vec2 /*point*/) override { return true; }
};
