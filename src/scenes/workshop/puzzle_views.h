#pragma once

#include "game/service/workshop/cogwheels/cogwheel_manager.h"
#include "game/service/workshop/piping/piping_manager.h"

// Each fills the hidden root of a sub-screen, which stands at the origin, and puts its manager on a child of it.

struct CogwheelView {
  Workshop::CogwheelManager& manager;
  // Hidden. While shown, it acts out the next move.
  Node& hint;
};

CogwheelView BuildCogwheelView(Node& view);
Workshop::PipingManager& BuildPipingView(Node& view);
