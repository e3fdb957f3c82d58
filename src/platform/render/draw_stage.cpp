/*
 * Draws a frame in a fixed order: clear, the world once for each camera that can still be seen,
 * then the drawables in screen space, then the end-of-frame calls. The scene is walked and sorted
 * once, and all cameras and the screen pass share that list. The list holds bare pointers into the
 * tree, so nothing may remove a node or component while it is being drawn.
 */
#include "platform/render/draw_stage.h"

#include <tuple>

#include "platform/core/guarded.h"
#include "platform/core/per_launch.h"
#include "platform/render/camera.h"
#include "platform/render/display.h"
#include "platform/render/drawable.h"
#include "platform/render/picture_library.h"
#include "platform/render/surface.h"
#include "platform/render/typeface.h"
#include "platform/scene/stage.h"

namespace {

struct Item {
  Drawable* drawable;
  Affine toWorld;
  float z;
};

void Collect(const Node& node, const Affine& parentToWorld, float parentZ, std::vector<Item>& items) {
  // An inactive node hides its whole subtree, because its children are never reached.
  if (!node.IsActive()) return;
  const Affine toWorld = parentToWorld * node.LocalToParent();
  const float z = parentZ + node.LocalPosition().z;
  for (const auto& component : node.Components()) {
    auto* drawable = dynamic_cast<Drawable*>(component.get());
    if (drawable && drawable->IsRunning()) items.push_back({drawable, toWorld, z});
  }
  for (const Node* child : node.Children()) Collect(*child, toWorld, z, items);
}

std::vector<Item> BackToFront() {
  std::vector<Item> items;
  for (const Node* root : Stage::Roots()) Collect(*root, {}, 0, items);
  // The z is negated so that the farther item comes first: z 5 sorts before z 2. Stability leaves
  // ties in the order in which the tree was walked.
  std::ranges::stable_sort(items, {}, [](const Item& item) {
    return std::tuple(item.drawable->sortLayer, item.drawable->sortOrder, -item.z);
  });
  return items;
}

void DrawWorld(const Camera& camera, const Painter& screen, const std::vector<Item>& items) {
  const Painter world = screen.Transformed(camera.WorldToScreen());
  for (const Item& item : items) {
    if (item.drawable->DrawsIn() != Drawable::Space::World || !camera.Sees(item.drawable->GetNode())) continue;
    Guarded([&] { item.drawable->Draw(world.Transformed(item.toWorld)); });
  }
}

}  // namespace

void DrawStage(Surface& surface) {
  // A surface of 2560 by 1440 for a display of 1280 by 720 gives a stretch of 2 each way, while
  // drawables go on working in display pixels.
  const Vec2 stretch{surface.Size().x / Display::Width(), surface.Size().y / Display::Height()};
  const Painter screen = Painter(surface).Transformed(Affine::From({}, 0, stretch));
  const std::vector<Item> items = BackToFront();

  // Nothing shows of the cameras before the last one that clears.
  const std::vector<Camera*> cameras = Camera::All();
  auto first = cameras.begin();
  for (auto camera = first; camera != cameras.end(); ++camera) {
    if ((*camera)->clearColor) first = camera;
  }
  // The check for no cameras must come first, as `first` then points at nothing. If no camera
  // clears, `first` is still the first camera and the frame starts black.
  surface.Clear(cameras.empty() ? kBlack : (*first)->clearColor.value_or(kBlack));
  for (auto camera = first; camera != cameras.end(); ++camera) DrawWorld(**camera, screen, items);

  for (const Item& item : items) {
    if (item.drawable->DrawsIn() == Drawable::Space::Screen) Guarded([&] { item.drawable->Draw(screen); });
  }
  surface.Finish();
  PerLaunch<PictureLibrary>().EndFrame();
  PerLaunch<Typeface>().EndFrame();
}
