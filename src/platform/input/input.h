#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"

// Printable keys have their ASCII code.
enum class Key {
  None = 0,
  Backspace = 8,
  Enter = 13,
  Escape = 27,
  Space = 32,
  Digit0 = '0',
  Digit9 = '9',
  Up = 273,
  Down,
  Right,
  Left,
  F1 = 282,
  F11 = 292,
  F12,
};

// A finger on the screen, or the mouse with its button down. Positions are pixels from the bottom left.
struct Finger {
  enum class State { Began, Moved, Resting, Lifted, Cancelled };

  int id = 0;
  State state = State::Began;
  Vec2 position;
  Vec2 delta;  // since the last frame
  bool claimed = false;

  bool IsOver() const { return state == State::Lifted || state == State::Cancelled; }
};

namespace Input {

// Both are in the order of arrival. Fingers leaves out those that the UI has claimed.
const std::vector<Finger>& Fingers();
const std::vector<Finger>& AllFingers();

// Where the first of Fingers is, or last was.
Vec2 Pointer();

// True in the frame in which the key went down.
bool WasPressed(Key key);
const std::string& TypedText();

// Asked once for each finger as it lands. A claimed finger is kept from the world until it lifts.
void SetFingerClaim(std::function<bool(const Finger&)> claim);

// For the window and the test driver; all take effect in the next frame. A finger is seen for at least one frame as
// begun and one as lifted, however quick the tap.
void FeedFingerDown(int id, Vec2 position);
void FeedFingerMove(int id, Vec2 position);
void FeedFingerUp(int id);
void CancelFingers();
void FeedKey(Key key);
void FeedText(std::string_view text);

}  // namespace Input
