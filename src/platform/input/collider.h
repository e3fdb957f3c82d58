#pragma once

#include <cstdint>
#include <vector>

#include "platform/input/outline.h"
#include "platform/scene/node.h"

// An area in its node's own units that can be touched or run into while the component runs.
//
//   node.Add<Collider>(Outline::Circle(0.8f));
class Collider : public Component {
 public:
  explicit Collider(Outline shape) : shape(std::move(shape)) {}

  Outline shape;
  // Off for drop zones and obstacles, which must not take a gesture from what lies under them.
  bool pickable = true;
  // Of several under a point, the highest priority comes first, then the lowest z, the smallest, and the nearest.
  int priority = 0;

  // Raised at every fixed step for each collider that overlaps this one, and once when it no longer does. One that is
  // switched off has left; one that is destroyed is not reported.
  Event<Collider&> Overlapping;
  Event<Collider&> Left;

  Outline WorldShape() const { return shape.Mapped(GetNode().LocalToWorld()); }
  Rect WorldBounds() const { return WorldShape().Bounds(); }
  bool Contains(Vec2 worldPoint) const { return IsRunning() && WorldShape().Contains(worldPoint); }

 protected:
  void OnEnabled() override;
  void OnDisabled() override;
  void OnFixedStep() override;

 private:
  std::vector<Ref<Collider>> touching_;
};

namespace Colliders {

// One bit for each value of Node::layer.
using Layers = std::uint32_t;
inline constexpr Layers kAllLayers = ~Layers{0};
constexpr Layers Only(int layer) { return Layers{1} << layer; }

// Topmost first.
std::vector<Collider*> At(Vec2 worldPoint, Layers layers = kAllLayers);
// Null when the line touches nothing. A collider around `from` counts.
Collider* FirstOnLine(Vec2 from, Vec2 to, Layers layers = kAllLayers);

}  // namespace Colliders
