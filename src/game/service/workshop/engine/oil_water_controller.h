#pragma once

#include "game/shell/input/sprite_touch_handler.h"

enum class WaterOil { water, oil };

// A bottle on the refill panel. It belongs where its node stands, at its size, when it is added.
class OilWaterController : public SpriteTouchHandler {
 public:
  OilWaterController();

  WaterOil type = WaterOil::water;
  // It has been poured.
  bool AtPosition = false;

  // It has been let go.
  Event<WaterOil> PositionCheck;

  // Neither poured nor turned off for pouring.
  bool CanBeTaken() const { return !AtPosition && !turn_off; }

  void TurnBack() override;
  void BackToPanel();
  void DragStart() { StartFollowFinger(); }
  void DragStop() { StopFollowFinger(); }

 private:
  void OnAttached() override;
  void TouchStart(const Gesture& gesture) override;
  void TouchUp(const Gesture& gesture) override;

  Vec2 panelScale_;
  Vec3 startLockalPosition;
  Tween tweener;
};
