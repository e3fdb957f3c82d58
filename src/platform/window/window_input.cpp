/*
 * Translates SDL's events into calls to Input, with positions in display pixels from the bottom
 * left. Touches, keys and text go straight through, while the left mouse button passes through
 * MouseFinger, which makes up for presses and releases that SDL misses. Feed takes the events one
 * by one, and CheckMouse then compares the button's states once a frame.
 */
#include "platform/window/window_input.h"

#include <SDL.h>

#include "platform/input/input.h"
#include "platform/render/display.h"

namespace {

// Touches count from 1, after the mouse.
int FingerOf(const SDL_TouchFingerEvent& touch) { return 1 + int(touch.fingerId & 0xFFFFFF); }

// From shares of the window, counted from its top left.
Vec2 PixelAtShare(float x, float y) { return Vec2{x, 1 - y} * Display::Size(); }

Key KeyOf(SDL_Keycode code) {
  if (code >= SDLK_F1 && code <= SDLK_F12) return Key(int(Key::F1) + code - SDLK_F1);
  // SDL numbers the keypad from 1 to 9 and puts 0 last: KP_9 gives 9, and KP_0 gives 10 % 10 = 0.
  if (code >= SDLK_KP_1 && code <= SDLK_KP_0) return Key(int(Key::Digit0) + (code - SDLK_KP_1 + 1) % 10);
  switch (code) {
    case SDLK_UP:
      return Key::Up;
    case SDLK_DOWN:
      return Key::Down;
    case SDLK_LEFT:
      return Key::Left;
    case SDLK_RIGHT:
      return Key::Right;
    case SDLK_KP_ENTER:
      return Key::Enter;
    case SDLK_AC_BACK:
      return Key::Escape;
    default:
      // SDL's codes for keys without a character lie far above 128, so what passes here is ASCII,
      // and Key has to use the same numbers.
      return code < 128 ? Key(code) : Key::None;
  }
}

void FeedKey(const SDL_KeyboardEvent& event) {
  const Key key = KeyOf(event.keysym.sym);
  // A held back key must not run through one screen after another.
  if (key != Key::None && (!event.repeat || key == Key::Backspace)) Input::FeedKey(key);
}

}  // namespace

void WindowInput::Feed(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button == SDL_BUTTON_LEFT) mouse_.Press(PixelAt(event.button.x, event.button.y));
      break;
    case SDL_MOUSEMOTION:
      // Sent with the button up as well; MouseFinger ignores moves while its finger is not down.
      mouse_.Move(PixelAt(event.motion.x, event.motion.y));
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT) mouse_.Release(PixelAt(event.button.x, event.button.y));
      break;
    case SDL_FINGERDOWN:
      return Input::FeedFingerDown(FingerOf(event.tfinger), PixelAtShare(event.tfinger.x, event.tfinger.y));
    case SDL_FINGERMOTION:
      return Input::FeedFingerMove(FingerOf(event.tfinger), PixelAtShare(event.tfinger.x, event.tfinger.y));
    case SDL_FINGERUP:
      return Input::FeedFingerUp(FingerOf(event.tfinger));
    case SDL_KEYDOWN:
      return FeedKey(event.key);
    case SDL_TEXTINPUT:
      return Input::FeedText(event.text.text);
  }
}

void WindowInput::CheckMouse() {
  int x = 0;
  int y = 0;
  const bool believedDown = SDL_GetMouseState(&x, &y) & SDL_BUTTON_LMASK;
  // Asking the desktop costs a round trip, worth it only while the two may differ.
  const bool reallyDown = believedDown && (SDL_GetGlobalMouseState(nullptr, nullptr) & SDL_BUTTON_LMASK);
  // While SDL believes the button up, the real state counts as up too. A fresh press therefore
  // shows only while SDL still believes in an old one, which is just when it drops the press.
  mouse_.Check(believedDown, reallyDown, PixelAt(float(x), float(y)));
}

void WindowInput::FollowSize() {
  int x = 0;
  int y = 0;
  SDL_GetMouseState(&x, &y);
  mouse_.Move(PixelAt(float(x), float(y)));
}

void WindowInput::Cancel() {
  // Input forgets its fingers first, and the mouse then clears its own flag without feeding a
  // release.
  Input::CancelFingers();
  mouse_.Cancel();
}

Vec2 WindowInput::PixelAt(float x, float y) const {
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(window_, &width, &height);
  // Mouse units need not be pixels. In a 400 by 300 window over an 800 by 600 display, (100, 75)
  // is a quarter from the left and top, so pixel (200, 450) from the bottom left.
  return PixelAtShare(x / float(width), y / float(height));
}
