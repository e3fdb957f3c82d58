#pragma once

#include <string>

#include "platform/input/gestures.h"

// A button of a part panel.
class ChooseDetail : public Component {
 public:
  int buttonID = 0;
  // An engine part's name, or a car's id, "-" and a body part's name.
  std::string DetailID;
  // Its part has been fitted.
  bool hiden = false;

  Event<ChooseDetail&> ButtonPress;
  // The touch that began on the button has ended, wherever that is.
  Event<> TouchUpEvent;

  int ButtonID() const { return buttonID; }
  // Where it was built, in its panel.
  Vec3 StartPosition() const { return startPosition; }

 private:
  void OnAttached() override { startPosition = GetNode().LocalPosition(); }
  void OnEnabled() override;
  void OnDisabled() override;

  void TouchStart(const Gesture& gesture);
  void TouchUp(const Gesture& gesture);

  Vec3 startPosition;
};
