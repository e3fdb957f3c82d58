/*
 * Plays the screens around the fire mission: choosing a fire on the map, dressing Zorbu and
 * closing the rating prompt. The map and the garments are first awaited, because they take touches
 * only after an opening of their own, and a wait that runs out throws.
 */
#pragma once

#include <stdexcept>

#include "game/rescue/dressup/dress_up_controller.h"
#include "game/rescue/garage/map_controller.h"
#include "support/harness.h"
#include "support/on_screen.h"

// Each plays its screen, which must be current, up to the last touch that it needs.

inline std::vector<Node*> BurningPoints() {
  std::vector<Node*> fires;
  for (const auto& point : MapController::Instance->firePoints) {
    // Points that do not burn stay in the list, but hidden.
    if (point->GetNode().IsShown()) fires.push_back(&point->GetNode());
  }
  return fires;
}

inline void AwaitOpenMap(Harness& game) {
  if (!game.WaitUntil([] { return MapController::Instance->pointer->IsShown(); })) {
    throw std::runtime_error("The map does not open");
  }
  game.Wait(0.6);
}

inline void ChooseFire(Harness& game) {
  AwaitOpenMap(game);
  // With no fire burning, at() throws rather than tapping at nothing.
  game.Tap(PixelOf(*BurningPoints().at(0)));
}

inline DressUpController& AwaitGarments(Harness& game) {
  auto& story = *Stage::ActiveScene().GetBelow<DressUpController>();
  if (!game.WaitUntil([&] { return story.stage == DressUpController::Stages::stage2; })) {
    throw std::runtime_error("The garments do not light up");
  }
  return story;
}

inline void DressZorbu(Harness& game) {
  for (const auto& garment : AwaitGarments(game).elements) {
    // Hidden garments are passed over, as there is nothing to take hold of.
    if (garment->GetNode().IsShown()) game.Drag(PixelOf(garment->GetNode()), PixelOf(*garment->positionEnd));
  }
}

inline void CloseRateMe(Harness& game) { game.Tap(PixelOf(*Stage::Find("RateMeScene/Close"))); }
