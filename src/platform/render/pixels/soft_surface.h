#pragma once

#include "platform/render/surface.h"

// Draws with the processor into memory that somebody else owns.
class SoftSurface final : public Surface {
 public:
  struct Target {
    Pixel* pixels;
    int width;
    int height;
    int stride;  // pixels from one row to the next
  };

  // For a single picture, such as a screenshot.
  explicit SoftSurface(Bitmap& bitmap)
      : target_{bitmap.Edit().data(), bitmap.Width(), bitmap.Height(), bitmap.Width()}, live_(false) {}
  explicit SoftSurface(Target screen) : target_(screen), live_(true) {}

  Vec2 Size() const override { return Vec2(target_.width, target_.height); }
  bool IsLive() const override { return live_; }
  void Clear(Color color) override;
  void Draw(const Patch& patch) override;

 private:
  Pixel* Row(int y) const { return target_.pixels + static_cast<size_t>(y) * target_.stride; }

  Target target_;
  bool live_;
  std::vector<Pixel> line_ = std::vector<Pixel>(target_.width);
};
