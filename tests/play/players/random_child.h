#pragma once

#include <cstdint>

#include "platform/core/random.h"
#include "support/harness.h"

// Does what a small child might, at any moment: taps, holds and drags at things and beside them, with a second finger
// too, presses keys, leaves the app and comes back, and resizes the window.
class RandomChild {
 public:
  RandomChild(Harness& game, std::uint64_t seed);

  // Ends with no finger down and the window at its usual size.
  void PlayFor(double seconds);

 private:
  void DoSomething();
  void Hold(int finger);
  void Drag(int finger);
  void UseBothHands();
  void LeaveAndReturn();
  void Resize();
  void MaybeInterrupt();

  Vec2 Anywhere();
  Vec2 Target();
  bool Chance(int percent) { return random_.Int(0, 100) < percent; }

  Harness& game_;
  RandomSource random_;
  // Some children hardly ever leave a screen, and so get deep into its story.
  int restlessness_ = 0;
};
