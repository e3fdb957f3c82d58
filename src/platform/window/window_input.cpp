#include "platform/window/window_input.h"

#include <SDL.h>

#include "platform/input/input.h"
#include "platform/render/display.h"

namespace {

constexpr int kMouseFinger = 0;

int FingerOf(const SDL_TouchFingerEvent& touch) { return kMouseFinger + 1 + int(touch.fingerId & 0xFFFFFF); }

// From shares of the window, counted from its top left.
Vec2 PixelAt(float x, float y) { return Vec2{x, 1 - y} * Display::Size(); }

Key KeyOf(SDL_Keycode code) {
  if (code >= SDLK_F1 && code <= SDLK_F12) return Key(int(Key::F1) + code - SDLK_F1);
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
      return code < 128 ? Key(code) : Key::None;
  }
}

void FeedKey(const SDL_KeyboardEvent& event) {
  const Key key = KeyOf(event.keysym.sym);
  // A held back key must not run through one screen after another.
  if (key != Key::None && (!event.repeat || key == Key::Backspace)) Input::FeedKey(key);
}

}  // namespace

void FeedInput(const SDL_Event& event, Vec2 windowSize) {
  const auto mouseAt = [&](const auto& mouse) { return PixelAt(mouse.x / windowSize.x, mouse.y / windowSize.y); };
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button == SDL_BUTTON_LEFT) Input::FeedFingerDown(kMouseFinger, mouseAt(event.button));
      break;
    case SDL_MOUSEMOTION:
      if (event.motion.state & SDL_BUTTON_LMASK) Input::FeedFingerMove(kMouseFinger, mouseAt(event.motion));
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT) Input::FeedFingerUp(kMouseFinger);
      break;
    case SDL_FINGERDOWN:
      return Input::FeedFingerDown(FingerOf(event.tfinger), PixelAt(event.tfinger.x, event.tfinger.y));
    case SDL_FINGERMOTION:
      return Input::FeedFingerMove(FingerOf(event.tfinger), PixelAt(event.tfinger.x, event.tfinger.y));
    case SDL_FINGERUP:
      return Input::FeedFingerUp(FingerOf(event.tfinger));
    case SDL_KEYDOWN:
      return FeedKey(event.key);
    case SDL_TEXTINPUT:
      return Input::FeedText(event.text.text);
  }
}
