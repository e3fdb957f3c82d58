#pragma once

#include "platform/core/math.h"

// The mouse's left button as finger 0 of Input, in pixels from the bottom left.
//
// The desktop does not always tell the whole story. A window that lacks the keyboard's focus is not given a release
// that happens outside it, and one hidden while the button is down never hears of the release at all. The window
// library then believes the button held until it sees a release, and drops the next press as a repeat. Comparing its
// belief with the button's real state once a frame finds both: the lost release lifts the finger, and the dropped
// press lands it where the pointer is.
class MouseFinger {
 public:
  void Press(Vec2 pixel);
  void Move(Vec2 pixel);
  void Release(Vec2 pixel);
  // When the window stops taking touches. The release that may follow lifts nothing, and a button held on lands
  // nothing.
  void Cancel();

  // Once a frame, after the window's events. `believedDown` is the window library's state of the button,
  // `reallyDown` the desktop's, and `pixel` where the pointer is.
  void Check(bool believedDown, bool reallyDown, Vec2 pixel);

 private:
  // A release is in flight for a moment, so a difference counts only when it outlasts a frame.
  static constexpr int kFramesOfDoubt = 2;

  void Land(Vec2 pixel);
  void Lift();

  bool down_ = false;
  bool wasReallyDown_ = false;
  bool pressWillBeDropped_ = false;
  int framesBelievedWrongly_ = 0;
};
