#pragma once

#include "game/service/workshop/repairs/details_controller.h"

// The new body part on its way from the panel to the car.
class NewDetailController : public SpriteTouchHandler {
 public:
  Sprite& Ren() const { return *GetNode().Get<Sprite>(); }
  DetailType Type() const { return type; }
  void SetType(DetailType value) { type = value; }

  void StartDrag() { StartFollowFinger(); }
  void StopDrag() { StopFollowFinger(); }
  // At once, and without a picture.
  void TurnBack() override {
    Ren().picture = {};
    GetNode().SetPosition(startPosition);
  }

 private:
  void OnAttached() override { startPosition = GetNode().Position(); }

  DetailType type = DetailType::trunk;
};
