#pragma once

#include "game/shell/screens/base_controller.h"

class RoadLocation : public ScreenController<RoadLocation> {
 public:
  bool pause = false;

  void OnEsc() override { SwitchToMenu(); }
  void Pause() {}
  void Resume() {}
  void ChekLineRoadCar(int /*direction*/) {}
  void NextLocation() {}
};
