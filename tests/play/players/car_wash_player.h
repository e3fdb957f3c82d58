#pragma once

#include <stdexcept>

#include "game/service/carwash/car_wash.h"
#include "game/service/carwash/car_wash_controller.h"
#include "support/harness.h"
#include "support/on_screen.h"

inline CarWashController& TheWash() { return *CarWash::Instance->self->Get<CarWashController>(); }

// Until the sponge can be taken and has grown.
inline void AwaitSponge(Harness& game) {
  if (!game.WaitUntil([] { return TheWash().sponge->IsWaitingForFinger(); }, 60)) {
    throw std::runtime_error("The sponge does not come");
  }
  game.Wait(0.6);
}

// Rubs to and fro over the car, with a finger that is already down, until `done`.
inline void RubCar(Harness& game, const std::function<bool()>& done) {
  for (int frame = 0; !done(); ++frame) {
    if (frame == 1200) throw std::runtime_error("The car does not come clean");
    const Vec3 offset{3.8f * std::cos(frame / 18.0f), 3 - 1.6f * std::cos(frame / 70.0f)};
    game.Move(PixelOf(TheWash().car->parking->Position() + offset));
  }
}

inline void ScrubLayer(Harness& game) {
  AwaitSponge(game);
  game.Down(PixelOf(TheWash().sponge->GetNode()));
  RubCar(game, [] { return !TheWash().sponge->IsCleaning(); });
  game.Up();
}

// Plays the wash, which must be current, up to the last touch that it needs.
inline void WashCar(Harness& game) {
  ScrubLayer(game);
  ScrubLayer(game);
}
