#pragma once

#include "platform/scene/component.h"

// Sits on the root of a screen. Every tween and delay whose owner lies under that root belongs to it.
//
// To leave a screen: Cancel, let the screen tidy up, hide the root. Hiding ends the scope once more, so nothing
// outlives it; a tween that the tidying has just asked for jumps to its end value, without callbacks.
class TweenScope : public Component {
 public:
  // Kills them all where they are. The scope can be used again at once.
  void Cancel();

 protected:
  void OnDisabled() override;
};
