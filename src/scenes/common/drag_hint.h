#pragma once

#include <functional>
#include <optional>

#include "platform/scene/node.h"

// In the world.
struct WantedDrag {
  Vec3 from;
  Vec3 to;
};

// "DragHint": a hand that shows the drag the game is waiting for, if there is one, once the child has paused for a few
// seconds. Gives the hand.
Node& AddDragHint(Node& view, std::function<std::optional<WantedDrag>()> wanted);
