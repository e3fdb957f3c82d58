/*
 * Corrects the camera's halfHeight once, on waking, from the table row that fits the screen's
 * shape. The height stays as it is when the screen has the design's shape, is narrower than the
 * last row or falls on a row of type 0.
 */
#include "framework/core/screen/smart_aspect_ratio.h"

#include "platform/render/camera.h"
#include "platform/render/display.h"
#include "platform/scene/node.h"

namespace Daxo {

float SmartAspectRatio::SizeForAspect(float size, float aspect, float fraction, float defaultAspect) {
  // A fraction of 0 returns the size itself and 2 scales it by defaultAspect / aspect: 5 made for
  // 16:9 becomes about 5.56 at 16:10.
  return size * defaultAspect / ((defaultAspect - aspect) * (1 - fraction * 0.5f) + aspect);
}

void SmartAspectRatio::OnWake() {
  const Ref<Camera> camera = GetNode().Get<Camera>();
  camera->keepsFrameInView = false;

  const Vec2 screen = Display::Size();
  const Vec2 design{static_cast<float>(defaultAspectX), static_cast<float>(defaultAspectY)};
  const bool landscape = screen.y < screen.x;
  const float designRatio = landscape ? design.x / design.y : design.y / design.x;
  const float screenRatio = landscape ? screen.x / screen.y : screen.y / screen.x;
  if (std::abs(screenRatio - designRatio) < 1e-6f) return;

  const long hundredths = std::lrint(screenRatio * 100);
  // The first match wins, so the rows must run from wide to narrow.
  const auto row = std::ranges::find_if(aspects, [&](Aspect each) { return hundredths >= each.x * 100 / each.y; });
  if (row != aspects.end() && row->type != 0) {
    camera->halfHeight = SizeForAspect(camera->halfHeight, camera->Aspect(), row->type, designRatio);
  }
  DestroyComponent();
}

}  // namespace Daxo
