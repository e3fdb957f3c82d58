/*
 * Finds what lies under a screen pixel by walking the nodes in the reverse of drawing order, so
 * that the first hit is the frontmost. NodeAt settles the layout, sorts the canvases on screen and
 * searches each from the front. IsTouchable asks NodeAt about the middle of one box.
 */
#include "platform/ui/touch/hit_test.h"

#include <ranges>
#include <tuple>

#include "platform/scene/stage.h"
#include "platform/ui/canvas.h"
#include "platform/ui/controls/control.h"
#include "platform/ui/layout/layout.h"
#include "platform/ui/running.h"

namespace ui {
namespace {

std::vector<Canvas*> CanvasesBackToFront() {
  std::vector<Canvas*> canvases;
  for (const Node* root : Stage::Roots()) {
    for (Canvas* canvas : root->AllBelow<Canvas>()) {
      if (canvas->IsOnScreen()) canvases.push_back(canvas);
    }
  }
  // False sorts before true, so canvases in screen space end up in front. The negated z puts a
  // smaller z further forward, and ties keep the order in which they were found.
  std::ranges::stable_sort(canvases, {}, [](const Canvas* canvas) {
    return std::tuple(canvas->DrawsIn() == Drawable::Space::Screen, canvas->sortLayer, canvas->sortOrder,
                      -canvas->GetNode().Position().z);
  });
  return canvases;
}

Node* FrontmostBelow(Node& node, const Affine& toScreen, Vec2 pixel) {
  // A transform flattened to nothing has no inverse to bring the pixel into the node's space.
  if (toScreen.Determinant() == 0) return nullptr;
  const Vec2 point = toScreen.Inverse().Apply(pixel);
  for (const Filter* filter : RunningOn<Filter>(node)) {
    if (!filter->AdmitsTouch(point)) return nullptr;
  }
  for (Node* child : std::views::reverse(node.Children())) {
    // A child with a canvas of its own is searched from NodeAt, at that canvas's place in the
    // order.
    if (!child->IsActive() || child->Get<Canvas>()) continue;
    if (Node* hit = FrontmostBelow(*child, toScreen * child->LocalToParent(), pixel)) return hit;
  }
  const Visual* visual = node.Get<Visual>();
  const bool blocks = visual && visual->IsRunning() && visual->blocksTouches;
  return blocks && visual->GetBox().Bounds().Contains(point) ? &node : nullptr;
}

}  // namespace

Node* NodeAt(Vec2 pixel) {
  Layout::Settle();
  const std::vector<Canvas*> canvases = CanvasesBackToFront();
  for (const Canvas* canvas : std::views::reverse(canvases)) {
    Node& top = canvas->GetNode();
    if (Node* hit = FrontmostBelow(top, canvas->WorldToScreen() * top.LocalToWorld(), pixel)) return hit;
  }
  return nullptr;
}

bool IsTouchable(const Node& node) {
  const Box* box = node.Get<Box>();
  const Control* control = node.Get<Control>();
  const bool listens =
      HasRunning<TapListener>(node) || HasRunning<PressListener>(node) || HasRunning<DragListener>(node);
  if (!box || !listens || (control && !control->IsInteractable())) return false;
  const Node* hit = NodeAt(box->ScreenBounds().Centre());
  return hit && hit->IsUnder(node);
}

}  // namespace ui
