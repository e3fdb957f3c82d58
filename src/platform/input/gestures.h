#pragma once

#include "platform/core/event.h"
#include "platform/scene/node.h"

struct Gesture {
  // The node of the pickable collider that the finger landed on. It stays the same until the finger lifts, wherever
  // that is and even if the node has been hidden.
  Ref<Node> picked;
  Vec2 position;  // pixels from the bottom left

  bool Picked(const Node& node) const { return picked == &node; }
};

// Touches on the world, for anybody who listens. One finger at a time starts, picks and ends a gesture, so that a
// second hand cannot take hold of a second thing.
namespace Gestures {

Event<const Gesture&>& Started();
// Every frame for each finger that is down, the frame of its landing included.
Event<const Gesture&>& Held();
// Also when the touch is cancelled.
Event<const Gesture&>& Ended();

// Called by the frame.
void Dispatch();

}  // namespace Gestures
