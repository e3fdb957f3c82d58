#pragma once

#include <optional>

#include "platform/ui/visuals/visual.h"

namespace ui {

// A picture stretched over the box, wherever its own pivot is; without a picture, the plain colour.
class Image final : public Visual {
 public:
  Image() = default;
  explicit Image(Color plain) { color = plain; }
  explicit Image(Picture shown) : picture(std::move(shown)) {}

  Picture picture;
  // As large as fits, on the side of the box where the box's pivot is.
  bool keepsAspect = false;
  // Only the middle is stretched.
  std::optional<Borders> slices;
  // Below an amount of 1 only that share shows. A plain colour cannot be filled in a circle.
  Fill fill;

  // In canvas units, which are the picture's SVG pixels.
  Vec2 NaturalSize() const { return picture.Size() * Picture::kPixelsPerUnit; }

  void Draw(const Painter& painter) override;
  void ListPictures(std::vector<Picture>& pictures) const override;

 private:
  Rect PictureBounds() const;
};

}  // namespace ui
