#pragma once

#include <vector>

#include "game/shell/input/input_base.h"
#include "platform/input/collider.h"
#include "platform/input/input.h"

// Hands the first finger to the tap targets. The shell runs it once a frame, except during a change of screen.
class InputManager : public Component {
 public:
  static inline Ref<InputManager> Instance;

  Colliders::Layers touchInputMask = Colliders::kAllLayers;

  void Init();
  void Release();
  void Process();

  void LockListener(bool locked) { lockTouchListener = locked; }
  bool IsListenerLocked() const { return lockTouchListener; }

  // A focused target gets the rest of the touch, wherever the finger goes.
  void SetFocus(InputBase& target);
  void RemoveFocus(const InputBase& target);
  void ClearFocus();
  bool HasFocusedObjects() const { return !focused.empty(); }

  Vec2 GetTouchPosition() const { return touchPosition; }
  Vec2 GetDeltaPosition() const { return deltaPosition; }

 private:
  void OnWake() override { Instance = this; }

  void Dispatch(Finger::State phase, Vec2 point);
  static bool Touch(const Ref<InputBase>& target, Finger::State phase, Vec2 point, bool focusPass);

  std::vector<Ref<InputBase>> focused;
  Vec2 touchPosition;
  Vec2 prevTouchPosition;
  Vec2 deltaPosition;
  bool lockTouchListener = false;
};
