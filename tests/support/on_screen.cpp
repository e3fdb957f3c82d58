/*
 * Works out where nodes appear on the display, in pixels from the top left, so that tests can
 * touch them. ScreenRectOf does the measuring, PixelOf gives a point to touch, and NodesInView
 * walks the stage and gathers what overlaps the display.
 */
#include "support/on_screen.h"

#include "platform/input/collider.h"
#include "platform/motion/rig.h"
#include "platform/render/camera.h"
#include "platform/render/display.h"
#include "platform/render/sprite.h"
#include "platform/scene/stage.h"
#include "platform/ui/box.h"
#include "platform/ui/touch/hit_test.h"

namespace {

Vec2 FromTop(Vec2 pixel) { return {pixel.x, Display::Size().y - pixel.y}; }
// Flipping the y axis turns the lower corner into the upper one, so the corners are put in order
// again here.
Rect Spanning(Vec2 a, Vec2 b) { return Rect{a, a}.Including(b); }
Rect ScreenRectOf(const Rect& world) { return Spanning(PixelOf(world.min), PixelOf(world.max)); }

void Collect(const Node& parent, std::vector<NodeInView>& found) {
  for (Node* node : parent.Children()) {
    // An inactive node hides its whole branch, while one that is off screen or has no size is
    // still searched for children.
    if (!node->IsActive()) continue;
    const auto rect = ScreenRectOf(*node);
    if (rect && rect->Overlaps({{}, Display::Size()})) found.push_back({node, *rect, IsTouchable(*node)});
    Collect(*node, found);
  }
}

}  // namespace

Vec2 PixelOf(Vec3 worldPoint) {
  const Camera* camera = Camera::Main();
  // Without a camera, world units are taken as pixels.
  return FromTop(camera ? camera->WorldToScreen(worldPoint) : worldPoint.XY());
}

Vec2 PixelOf(const Node& node) {
  const auto rect = ScreenRectOf(node);
  return rect ? rect->Centre() : PixelOf(node.Position());
}

std::optional<Rect> ScreenRectOf(const Node& node) {
  // The first component found decides: a node with a collider and a sprite is measured by its
  // collider, where touches land.
  if (const auto* area = node.Get<Collider>()) return ScreenRectOf(area->WorldBounds());
  if (const auto* box = node.Get<ui::Box>()) {
    const Rect bounds = box->ScreenBounds();
    // These bounds are on the screen already, so the camera is not asked.
    return Spanning(FromTop(bounds.min), FromTop(bounds.max));
  }
  if (const auto* sprite = node.Get<Sprite>()) return ScreenRectOf(sprite->WorldBounds());
  if (const auto* rig = node.Get<Rig>()) return ScreenRectOf(rig->WorldBounds());
  return std::nullopt;
}

bool IsTouchable(const Node& node) {
  const auto* area = node.Get<Collider>();
  return (area && area->IsRunning() && area->pickable) || ui::IsTouchable(node);
}

bool IsWhollyOnScreen(const Node& node) {
  const auto rect = ScreenRectOf(node);
  const Rect screen{{}, Display::Size()};
  // False for a node without a rectangle; two opposite corners inside mean all of it is.
  return rect && screen.Contains(rect->min) && screen.Contains(rect->max);
}

std::vector<NodeInView> NodesInView() {
  std::vector<NodeInView> found;
  // The roots themselves are not listed, only what is below them.
  for (const Node* root : Stage::Roots()) Collect(*root, found);
  return found;
}
