#pragma once

#include <optional>

#include "platform/render/camera.h"
#include "platform/render/drawable.h"
#include "platform/ui/box.h"

namespace ui {

// Draws the visuals below its node, as one piece at its sort order, and lets them be touched.
class Canvas final : public Drawable {
 public:
  enum class Mode {
    // Over all cameras. The world positions of its nodes are screen pixels.
    Overlay,
    // Fills the main camera's view and is sorted among the sprites. Its nodes have true world positions.
    InCamera,
    // Stays where, and as large as, its node and its box say.
    InWorld,
  };

  static constexpr Vec2 kDesignSize{1000 * Camera::kFrameAspect, 1000};

  explicit Canvas(Mode mode = Mode::Overlay, int order = 0) : mode_(mode) { sortOrder = order; }

  Box& GetBox() const { return *box_; }

  // The least size in canvas units; a screen of another shape gets more on one axis. With none a unit is a pixel.
  Canvas& SetReferenceSize(std::optional<Vec2> size);

  Affine WorldToScreen() const;
  // False when no camera shows it.
  bool IsOnScreen() const;

  Space DrawsIn() const override { return mode_ == Mode::Overlay ? Space::Screen : Space::World; }
  void Draw(const Painter& painter) override;
  void ListPictures(std::vector<Picture>& pictures) const override;

 private:
  void OnAttached() override;
  void OnWake() override { Fit(); }
  void OnEnabled() override { Fit(); }
  void OnFirstFrame() override { Fit(); }

  void Fit();

  Mode mode_;
  std::optional<Vec2> reference_ = kDesignSize;
  Ref<Box> box_;
};

}  // namespace ui
