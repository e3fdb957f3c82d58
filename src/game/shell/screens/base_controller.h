#pragma once

#include "platform/scene/node.h"

// Drives one screen of the game.
class BaseController : public Component {
 public:
  // The screen's root.
  Ref<Node> self;

  // The screen has become current, and its root is shown.
  virtual void Init() {}
  virtual void Process() {}
  // The screen is being left. Its tweens and delays are already cancelled, and its root is hidden next.
  virtual void Release() {}
  virtual void OnEsc() {}

 protected:
  void OnAttached() override { self = GetNode(); }

  static void SwitchToMenu();
};

// Gives a controller its `Instance`. A screen sleeps until it is first shown, so that none is heard before its turn;
// the shell must find it all the same.
template <class T>
class ScreenController : public BaseController {
 public:
  static inline Ref<T> Instance;

 protected:
  void OnAttached() override {
    BaseController::OnAttached();
    Instance = static_cast<T*>(this);
  }
};
