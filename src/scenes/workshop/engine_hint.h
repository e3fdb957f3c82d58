#pragma once

#include "game/service/workshop/engine/broken_motor_manager.h"

// "DragHint": a hand that shows the drag the engine bay is waiting for, once the child has paused for a few seconds.
void AddEngineHint(Node& view, Workshop::BrokenMotorManager& engine);
