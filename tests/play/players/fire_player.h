/*
 * Plays the fire mission by touch, from the rescue of the animals to the results. The windows are
 * picked by their state, then tapped for the truck to fetch an animal or aimed at with the hose
 * until their fire is out. The steps share the one current FireLocation, and throw when the game
 * does not answer in time.
 */
#pragma once

#include <stdexcept>

#include "game/rescue/fire/fire_location.h"
#include "support/harness.h"
#include "support/on_screen.h"

// Each plays at the fire, which must be current.

inline std::vector<Window*> WindowsWith(bool (Window::*state)() const) {
  // A list of the moment: a window that changes state later is neither added nor dropped.
  auto windows = FireLocation::Instance->self->AllBelow<Window>();
  std::erase_if(windows, [&](const Window* window) { return !(window->*state)(); });
  return windows;
}

inline void AwaitFreeTruck(Harness& game) {
  const FireLocation& mission = *FireLocation::Instance;
  if (!game.WaitUntil([&] { return mission.Start() && !mission.CarIsOccupied(); })) {
    throw std::runtime_error("The truck stays busy");
  }
}

inline void RescueAnimals(Harness& game) {
  // A tap counts only on a free truck, so the wait comes before each one, and once more after the
  // last.
  for (const Window* window : WindowsWith(&Window::Personage_t)) {
    AwaitFreeTruck(game);
    // The hose may have been left lying over the window.
    const Vec2 pixel = PixelOf(window->GetNode());
    const Node& hose = FireLocation::Instance->hose->GetNode();
    // Otherwise the touch would take hold of the hose instead of the window.
    if (ScreenRectOf(hose)->Contains(pixel)) game.Drag(PixelOf(hose), PixelOf(Vec3{7.5f, -1}));
    game.Tap(pixel);
  }
  AwaitFreeTruck(game);
}

// Leaves the finger down.
inline void AimHoseAt(Harness& game, const Window& window) {
  game.Down(PixelOf(FireLocation::Instance->hose->GetNode()));
  game.Move(PixelOf(window.GetNode()));
}

inline void PutOutFires(Harness& game) {
  for (const Window* window : WindowsWith(&Window::Fire_t)) {
    AimHoseAt(game, *window);
    // The finger stays down until the fire is out, and is lifted before the next window is aimed
    // at.
    if (!game.WaitUntil([&] { return !window->Fire_t(); })) throw std::runtime_error("The fire does not go out");
    game.Up();
  }
}

inline void AwaitResults(Harness& game, double seconds = 30) {
  if (!game.WaitUntil([] { return FireLocation::Instance->End(); }, seconds)) {
    throw std::runtime_error("The mission does not end");
  }
  game.Wait(3);
}

// Up to the results, with their medals.
inline void FinishMission(Harness& game) {
  RescueAnimals(game);
  game.Wait(1.1);
  PutOutFires(game);
  AwaitResults(game);
}

inline int MedalsShown() {
  // A medal that is still growing is not counted, so call this after AwaitResults.
  return static_cast<int>(std::ranges::count_if(FireLocation::Instance->tableFinish->medals,
                                                [](const auto& medal) { return medal->Scale().x == 1; }));
}
