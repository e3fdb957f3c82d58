#pragma once

#include "platform/motion/tween.h"
#include "platform/render/camera.h"
#include "platform/ui/visuals/image.h"

// The frame around the window that is being sprayed. Its strip fills as the fire shrinks.
class RamkaScript : public Component {
 public:
  Ref<ui::Image> polosa;

  void Show(const Node& trf, Vec3 scl, const Camera& mainCamera, const ui::Box& canvasRectTransform, float value);
  void Hide() { ScaleTo({}); }
  // Puts the box over a point of the world.
  static void Bla(ui::Box& go, Vec3 v, const Camera& mainCamera, const ui::Box& canvasRectTransform);

 private:
  void OnDisabled() override;
  void ScaleTo(Vec2 scale);

  Tween twn;
  Tween twnHelp;
};
