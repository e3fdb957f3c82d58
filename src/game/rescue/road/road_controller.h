#pragma once

#include "game/shell/narrator.h"

// Explains the drive, once in each run of the game.
class RoadController : public Component {
  void OnFirstFrame() override { Narrator::Say("qz-19"); }
};
