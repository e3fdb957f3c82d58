#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/core/color.h"
#include "platform/core/math.h"
#include "platform/scene/component.h"

// A flat view of the world, centred on its node and filling the screen. It draws while it runs, so showing one node
// and hiding another switches cameras.
class Camera : public Component {
 public:
  static constexpr float kFrameAspect = 16.0f / 9;

  // The first running camera with `isMain`, or null.
  static Camera* Main();
  // The running cameras in drawing order: by depth, then by when they began to run.
  static std::vector<Camera*> All();

  // Of the 16:9 frame. A narrower screen shows more above and below, unless `keepsFrameInView` is cleared.
  float halfHeight = 5;
  bool keepsFrameInView = true;
  // Stretches a view of this shape over the screen.
  std::optional<float> fixedAspect;

  bool isMain = true;
  int depth = 0;
  // Without one, what the cameras before it drew shows through.
  std::optional<Color> clearColor = kBlack;
  // A bit for each Node::layer that it sees.
  std::uint32_t layers = ~0u;

  bool Sees(const Node& node) const;
  float Aspect() const;
  float VisibleHalfHeight() const;
  // The part of the world that is on the screen.
  Rect View() const;

  // Screen pixels count from the bottom left; the viewport runs from {0, 0} there to {1, 1}.
  Affine WorldToScreen() const;
  Vec2 WorldToScreen(Vec3 point) const { return WorldToScreen().Apply(point.XY()); }
  Vec2 ScreenToWorld(Vec2 pixel) const;
  Vec2 WorldToViewport(Vec3 point) const;
  Vec2 ViewportToWorld(Vec2 share) const;

 protected:
  void OnEnabled() override;
  void OnDisabled() override;
};
