#pragma once

#include <optional>
#include <vector>

#include "platform/render/pixels/changes.h"
#include "platform/render/surface.h"

// Draws with the processor into a bitmap. What is asked for is drawn when the frame is finished, in bands of rows on
// several cores at once.
class SoftSurface final : public Surface {
 public:
  // For a single picture, such as a screenshot.
  explicit SoftSurface(Bitmap& bitmap) : SoftSurface(bitmap, nullptr, false) {}
  // For a screen that is redrawn all the time. The bitmap still holds the frame that `last` describes, so only what
  // has changed since is drawn again.
  SoftSurface(Bitmap& screen, DrawnFrame& last) : SoftSurface(screen, &last, true) {}

  Vec2 Size() const override { return Vec2(width_, height_); }
  bool IsLive() const override { return live_; }
  void Clear(Color color) override;
  void Draw(const Patch& patch) override;
  void Finish() override;

  // What the last finished frame drew; outside these boxes the pixels stayed as they were.
  const std::vector<PixelBox>& Changed() const { return changed_; }

 private:
  SoftSurface(Bitmap& bitmap, DrawnFrame* last, bool live)
      : pixels_(bitmap.Edit().data()), width_(bitmap.Width()), height_(bitmap.Height()), last_(last), live_(live) {}

  Pixel* Row(int y) const { return pixels_ + static_cast<size_t>(y) * width_; }
  DrawnFrame Drawn() const;
  void DrawBox(const PixelBox& box, const std::vector<DrawnPatch>& drawn, Pixel* line) const;
  void DrawPatch(const Patch& patch, const PixelBox& box, Pixel* line) const;

  Pixel* pixels_;
  int width_;
  int height_;
  DrawnFrame* last_;
  bool live_;
  std::optional<Pixel> clear_;
  std::vector<Patch> patches_;
  std::vector<Pixel> lines_;  // room for a row of each band
  std::vector<PixelBox> changed_;
};
