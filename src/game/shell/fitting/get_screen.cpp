/*
 * Converts between pixels and world units through one camera, looked up afresh on each call, and
 * derives the edges from two opposite corners of the display.
 */
#include "game/shell/fitting/get_screen.h"

#include "platform/render/camera.h"
#include "platform/render/display.h"
#include "platform/scene/node.h"

namespace GetScreen {
namespace {

Ref<Camera> Viewer() {
  Camera* chosen = Camera::Main();
  for (Camera* camera : Camera::All()) {
    // The named camera wins over the main one; if several bear the name, the last in the list
    // does.
    if (camera->GetNode().name == cameraName) chosen = camera;
  }
  return chosen;
}

}  // namespace

Vec2 ScreenToWorldPoint(Vec2 pixel) { return Viewer()->ScreenToWorld(pixel); }
Vec2 WorldToScreenPoint(Vec3 point) { return Viewer()->WorldToScreen(point); }

float left() { return ScreenToWorldPoint({}).x; }
float right() { return ScreenToWorldPoint(Display::Size()).x; }
float bottom() { return ScreenToWorldPoint({}).y; }
float top() { return ScreenToWorldPoint(Display::Size()).y; }
float width() { return right() - left(); }
float height() { return top() - bottom(); }

}  // namespace GetScreen
