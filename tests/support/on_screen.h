#pragma once

#include <optional>
#include <vector>

#include "platform/scene/node.h"

// Where things are on the screen, in pixels from the top left.

Vec2 PixelOf(Vec3 worldPoint);
// The centre of ScreenRectOf, or the node's position when it has no extent.
Vec2 PixelOf(const Node& node);

// The node's touch area if it has one, else its UI rectangle, sprite or rig.
std::optional<Rect> ScreenRectOf(const Node& node);
bool IsTouchable(const Node& node);
// Its ScreenRectOf lies within the window, edges included.
bool IsWhollyOnScreen(const Node& node);

struct NodeInView {
  Node* node;
  Rect rect;
  bool touchable;
};

// The active nodes that are at least partly on the screen, in the order of the tree.
std::vector<NodeInView> NodesInView();
