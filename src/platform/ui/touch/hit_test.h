#pragma once

#include "platform/scene/node.h"

namespace ui {

// The node of the frontmost visual that blocks touches at a screen pixel, or null.
Node* NodeAt(Vec2 pixel);

// True when the node listens to touches, takes input, and nothing covers the middle of its box.
bool IsTouchable(const Node& node);

}  // namespace ui
