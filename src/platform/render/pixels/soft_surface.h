#pragma once

#include <optional>
#include <vector>

#include "platform/render/surface.h"

// Draws with the processor into memory that somebody else owns. What is asked for is drawn when the frame is
// finished, in bands of rows on several cores at once.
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
  void Finish() override;

 private:
  // From `begin` up to but not including `end`.
  struct Rows {
    int begin;
    int end;
  };

  Pixel* Row(int y) const { return target_.pixels + static_cast<size_t>(y) * target_.stride; }
  void DrawBand(Rows rows, Pixel* line) const;
  void DrawRows(const Patch& patch, Rows band, Pixel* line) const;

  Target target_;
  bool live_;
  std::optional<Pixel> clear_;
  std::vector<Patch> patches_;
  std::vector<Pixel> lines_;  // room for a row of each band
};
