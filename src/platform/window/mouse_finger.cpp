#include "platform/window/mouse_finger.h"

#include <utility>

#include "platform/input/input.h"

namespace {
constexpr int kMouseFinger = 0;
}

void MouseFinger::Press(Vec2 pixel) {
  // A press that arrives at all means that the library has seen the release before it.
  pressWillBeDropped_ = false;
  Lift();
  Land(pixel);
}

void MouseFinger::Move(Vec2 pixel) {
  if (down_) Input::FeedFingerMove(kMouseFinger, pixel);
}

void MouseFinger::Release(Vec2 pixel) {
  // The press was dropped, and both it and the release came between two checks: a tap.
  if (std::exchange(pressWillBeDropped_, false) && !down_) Land(pixel);
  Lift();
}

void MouseFinger::Cancel() { down_ = false; }

void MouseFinger::Check(bool believedDown, bool reallyDown, Vec2 pixel) {
  framesBelievedWrongly_ = believedDown && !reallyDown ? framesBelievedWrongly_ + 1 : 0;
  const bool pressed = !std::exchange(wasReallyDown_, reallyDown) && reallyDown;
  if (framesBelievedWrongly_ >= kFramesOfDoubt) {
    pressWillBeDropped_ = true;
    Lift();
  } else if (pressWillBeDropped_ && pressed && !down_) {
    Land(pixel);
  }
}

void MouseFinger::Land(Vec2 pixel) {
  Input::FeedFingerDown(kMouseFinger, pixel);
  down_ = true;
}

void MouseFinger::Lift() {
  if (std::exchange(down_, false)) Input::FeedFingerUp(kMouseFinger);
}
