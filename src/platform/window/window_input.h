#pragma once

#include "platform/core/math.h"
#include "platform/window/mouse_finger.h"

union SDL_Event;
struct SDL_Window;

// Passes the window's mouse, touch and keyboard events on to Input.
class WindowInput {
 public:
  explicit WindowInput(SDL_Window* window) : window_(window) {}

  void Feed(const SDL_Event& event);
  // Once a frame, after the events.
  void CheckMouse();
  // After the window has changed its size, which moves the picture under a pointer that holds still.
  void FollowSize();
  // When the window is hidden or loses the focus.
  void Cancel();

 private:
  // From the units in which the mouse reports.
  Vec2 PixelAt(float x, float y) const;

  SDL_Window* window_;
  MouseFinger mouse_;
};
