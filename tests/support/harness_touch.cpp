/*
 * Feeds fingers and keys to the platform's input and runs a frame after each, so that the game has
 * seen one event before the next comes.
 */
#include "platform/render/display.h"
#include "support/harness.h"

namespace {

// On a display 360 high, 100 from the top is 260 from the bottom.
Vec2 FromBottomLeft(Vec2 pixel) { return {pixel.x, Display::Size().y - pixel.y}; }

}  // namespace

void Harness::Down(Vec2 pixel, int finger) {
  Input::FeedFingerDown(finger, FromBottomLeft(pixel));
  Step();
}

void Harness::Move(Vec2 pixel, int finger) {
  Input::FeedFingerMove(finger, FromBottomLeft(pixel));
  Step();
}

void Harness::Up(int finger) {
  Input::FeedFingerUp(finger);
  Step();
}

void Harness::Press(Key key) {
  Input::FeedKey(key);
  // A keyboard reports a printable key twice: as a key and as text.
  if (key >= Key::Space && key <= Key::Digit9) Input::FeedText(std::string(1, static_cast<char>(key)));
  Step();
}

void Harness::Tap(Vec2 pixel) {
  Down(pixel);
  // With the frame in Down, the finger rests for three frames.
  Step(2);
  Up();
}

void Harness::Drag(Vec2 from, Vec2 to, int frames) {
  Down(from);
  // Begins at 1 because Down already touched `from`; the last step lands on `to`.
  for (int i = 1; i <= frames; ++i) Move(Lerp(from, to, static_cast<float>(i) / static_cast<float>(frames)));
  Up();
}
