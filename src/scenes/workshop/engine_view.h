#pragma once

#include "game/service/workshop/engine/broken_motor_manager.h"

// A car from the front, with the parts under its hood. The manager still needs its two puzzles.
Workshop::BrokenMotorManager& BuildEngineView(Node& view);

// The painted nose and hood of one car, hidden until it is that car's turn.
Animator& AddHood(Node& engineView, Color paint);
