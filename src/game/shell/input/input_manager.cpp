/*
 * Turns the first finger of each frame into calls on tap targets. Process converts the finger to a
 * world point, and Dispatch offers it to the focused targets, newest first, and then to the
 * colliders under the point until one handles it. Touch splits the two passes by comparing the
 * target's own `focus` flag with the pass. While the listener is locked no touch is dispatched.
 */
#include "game/shell/input/input_manager.h"

#include <algorithm>
#include <utility>

#include "platform/render/camera.h"

void InputManager::Init() {
  Release();
  touchPosition = prevTouchPosition = deltaPosition = {};
}

void InputManager::Release() {
  ClearFocus();
  lockTouchListener = false;
}

// Only lists the target. The `focus` flag is not set here, and without it the focused pass skips
// the target.
void InputManager::SetFocus(InputBase& target) { focused.emplace_back(target); }

void InputManager::RemoveFocus(const InputBase& target) {
  const auto entry = std::find(focused.begin(), focused.end(), &target);
  if (entry != focused.end()) focused.erase(entry);
}

void InputManager::ClearFocus() {
  // A target left with its flag set would be skipped by both passes for good.
  for (const Ref<InputBase>& target : std::exchange(focused, {})) {
    if (target && std::exchange(target->focus, false)) target->OnFocusLost();
  }
}

void InputManager::Process() {
  prevTouchPosition = touchPosition;
  if (lockTouchListener) return;

  const Camera* camera = Camera::Main();
  if (camera && !Input::Fingers().empty()) {
    const Finger finger = Input::Fingers().front();
    const Vec2 point = camera->ScreenToWorld(finger.position);
    Dispatch(finger.state, point);
    touchPosition = point;
    // A new touch starts with no delta: after a touch that ended at x = 2, one that begins at x =
    // 7 gives 0, not 5.
    if (finger.state == Finger::State::Began) prevTouchPosition = point;
  }
  deltaPosition = touchPosition - prevTouchPosition;
}

void InputManager::Dispatch(Finger::State phase, Vec2 point) {
  // A touch that begins goes only to the colliders under it.
  if (phase != Finger::State::Began) {
    // Targets leave the list while they are served.
    const std::vector<Ref<InputBase>> latestFirst(focused.rbegin(), focused.rend());
    for (const auto& target : latestFirst) Touch(target, phase, point, true);
  }
  for (const Collider* hit : Colliders::At(point, touchInputMask)) {
    if (Touch(hit->GetNode().Get<InputBase>(), phase, point, false)) return;
  }
}

bool InputManager::Touch(const Ref<InputBase>& target, Finger::State phase, Vec2 point, bool focusPass) {
  if (!target || target->focus != focusPass) return false;
  switch (phase) {
    case Finger::State::Began:
      return target->OnTouchDown(point);
    case Finger::State::Moved:
    case Finger::State::Resting:
      return target->OnTouchMove(point);
    case Finger::State::Lifted:
      return target->OnTouchUp(point);
    case Finger::State::Cancelled:
      return target->OnTouchExit(point);
  }
  return false;
}
