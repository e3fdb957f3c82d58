/*
 * Turns a node's position and a half height into a view, and maps points between world, viewport
 * and screen. The mappings all rest on Aspect and VisibleHalfHeight, so they agree with each
 * other. Enabling and disabling a camera keeps up a per-launch list, which All copies before
 * sorting, so the order of starting survives in the original.
 */
#include "platform/render/camera.h"

#include "platform/core/per_launch.h"
#include "platform/render/display.h"
#include "platform/scene/node.h"

namespace {

struct Running {
  std::vector<Camera*> cameras;
};

}  // namespace

Camera* Camera::Main() {
  for (Camera* camera : All()) {
    if (camera->isMain) return camera;
  }
  return nullptr;
}

std::vector<Camera*> Camera::All() {
  std::vector<Camera*> cameras = PerLaunch<Running>().cameras;
  std::ranges::stable_sort(cameras, {}, &Camera::depth);
  return cameras;
}

// Only the low five bits of the layer count: layer 33 tests the same bit as layer 1.
bool Camera::Sees(const Node& node) const { return layers >> (node.layer & 31) & 1; }

float Camera::Aspect() const { return fixedAspect.value_or(Display::Aspect()); }

float Camera::VisibleHalfHeight() const {
  // On a 4:3 screen a half height of 5 grows by 4/3 to about 6.67, which keeps the half width at
  // 8.89, as on 16:9.
  return keepsFrameInView ? halfHeight * std::max(1.0f, kFrameAspect / Aspect()) : halfHeight;
}

Rect Camera::View() const {
  return Rect::Around(GetNode().Position().XY(), Vec2{Aspect(), 1} * (2 * VisibleHalfHeight()));
}

Affine Camera::WorldToScreen() const {
  const float height = 2 * VisibleHalfHeight();
  const Vec2 scale{Display::Width() / (height * Aspect()), Display::Height() / height};
  return {{scale.x, 0}, {0, scale.y}, Display::Size() / 2 - GetNode().Position().XY() * scale};
}

Vec2 Camera::ScreenToWorld(Vec2 pixel) const {
  return ViewportToWorld({pixel.x / Display::Width(), pixel.y / Display::Height()});
}

Vec2 Camera::WorldToViewport(Vec3 point) const {
  const Vec2 pixel = WorldToScreen(point);
  return {pixel.x / Display::Width(), pixel.y / Display::Height()};
}

Vec2 Camera::ViewportToWorld(Vec2 share) const {
  const Rect view = View();
  return view.min + view.Size() * share;
}

void Camera::OnEnabled() { PerLaunch<Running>().cameras.push_back(this); }

void Camera::OnDisabled() { std::erase(PerLaunch<Running>().cameras, this); }
