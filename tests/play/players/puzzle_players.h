#pragma once

#include <stdexcept>

#include "game/service/workshop/cogwheels/cogwheel_manager.h"
#include "game/service/workshop/piping/piping_manager.h"
#include "support/harness.h"
#include "support/on_screen.h"

// Each plays the puzzle under `view`, which must be on screen, from any state up to its winning move.

inline void SolveCogwheels(Harness& game, const Node& view) {
  const auto& puzzle = *view.GetBelow<Workshop::CogwheelManager>();
  for (int moves = 0; const AxisController* axis = puzzle.NextAxis(); ++moves) {
    if (moves == 20) throw std::runtime_error("The cogwheels cannot be solved");
    game.Drag(PixelOf(puzzle.SpareFor(*axis)->GetNode()), PixelOf(axis->GetNode()));
    game.Wait(0.2);
  }
}

inline void SolvePiping(Harness& game, const Node& view) {
  const auto& puzzle = *view.GetBelow<Workshop::PipingManager>();
  for (int taps = 0; const PipingInfo* tile = puzzle.WrongTile(); ++taps) {
    if (taps == 60) throw std::runtime_error("The wires cannot be joined");
    game.Tap(PixelOf(tile->GetNode()));
    game.Wait(0.15);
  }
}
