/*
 * Carries the settings and tile lists of one level, which PipingManager reads when it spawns the
 * level.
 */
#pragma once

#include <vector>

#include "game/service/workshop/piping/piping_controller.h"

// On the root of a piping level.
class LevelInfo : public Component {
 public:
  int levelNumber = 0;
  // The board behind the tiles.
  Picture fon;
  Vec3 levelPosition;
  Vec3 lampPosition;
  float lampAnglePosition = 0;
  // WrongTile looks only here, so a tile left out can stay wrong without stopping the win.
  std::vector<Ref<PipingInfo>> pipingInfoList;
  std::vector<Ref<PipingController>> pipingListControllers;

  int LevelNumber() const { return levelNumber; }
  const Picture& Fon() const { return fon; }
  Vec3 LevelPosition() const { return levelPosition; }
  Vec3 LampPosition() const { return lampPosition; }
  float LampAnglePosition() const { return lampAnglePosition; }
};
