#pragma once

#include <optional>

#include "platform/ui/canvas.h"

// Lengthens a stretched box on a screen that is longer than `aspect`.
class RectTransformAligner : public ui::Element {
 public:
  float aspect = 16.0f / 9;

  ui::Box& Rt() const { return GetBox(); }
  ui::Canvas& C() const { return *Ref<ui::Canvas>(GetNode().GetAbove<ui::Canvas>()); }
  float Screen_width() const { return C().GetBox().ScreenBounds().Size().x; }
  float Screen_height() const { return C().GetBox().ScreenBounds().Size().y; }
  float Current_aspect() const;

  void UpdatePanel();

 private:
  void OnFrame() override;

  std::optional<Vec2> fittedSize_;
};
