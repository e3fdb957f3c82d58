#pragma once

#include "platform/scene/node.h"

// A tap target: it sits beside a collider and is served by the InputManager. Points are in the world, and each
// operation answers whether it has handled the touch.
class InputBase : public Component {
 public:
  // Set while the target holds the finger.
  bool focus = false;

  bool IsFocused() const { return focus; }

  virtual bool OnTouchDown(Vec2 /*point*/) { return false; }
  virtual bool OnTouchUp(Vec2 /*point*/) { return false; }
  virtual bool OnTouchMove(Vec2 /*point*/) { return false; }
  virtual bool OnTouchExit(Vec2 /*point*/) { return false; }
  // The finger was taken away in mid-touch, as by a change of screen; `focus` is already clear.
  virtual void OnFocusLost() {}
};
