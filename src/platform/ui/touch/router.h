#pragma once

namespace ui {

// From now on, a finger that lands on a canvas goes to its listeners and not to the world.
void RouteTouches();

}  // namespace ui
