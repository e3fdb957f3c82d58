/*
 * Chooses the camera that stands for the screen and converts between its view and world
 * coordinates.
 */
#include "framework/core/screen/get_screen.h"

#include "platform/scene/node.h"

namespace Daxo::GetScreen {

Ref<Camera> FindCamera() {
  if (Camera* main = Camera::Main()) return main;
  const std::vector<Camera*> cameras = Camera::All();
  for (Camera* camera : cameras) {
    if (camera->GetNode().name == "Main Camera") return camera;
  }
  return cameras.empty() ? nullptr : cameras.front();
}

Vec3 MinWorld(const Camera& cam) { return {cam.View().min, cam.GetNode().Position().z}; }
Vec3 MaxWorld(const Camera& cam) { return {cam.View().max, cam.GetNode().Position().z}; }

Vec3 ScreenToWorldPoint(Vec3 point) {
  const Ref<Camera> camera = FindCamera();
  // The depth is added to the camera's own z: a camera at -10 and a point with z 10 give 0.
  return {camera->ScreenToWorld(point.XY()), camera->GetNode().Position().z + point.z};
}

}  // namespace Daxo::GetScreen
