/*
 * Draws a box as a plain colour or a picture, whole, partly filled or sliced. A partial fill takes
 * precedence over slices, which therefore show only from an amount of 1.
 */
#include "platform/ui/visuals/image.h"

namespace ui {
namespace {

Rect FilledPart(Rect box, const Fill& fill) {
  // At an amount of 0.25, a box 200 wide has 150 empty, and FromLeft pulls its right edge in by
  // that much.
  const Vec2 empty = box.Size() * (1 - Clamp01(fill.amount));
  if (fill.sweep == Fill::Sweep::FromLeft) box.max.x -= empty.x;
  if (fill.sweep == Fill::Sweep::FromRight) box.min.x += empty.x;
  if (fill.sweep == Fill::Sweep::FromBottom) box.max.y -= empty.y;
  if (fill.sweep == Fill::Sweep::FromTop) box.min.y += empty.y;
  return box;
}

}  // namespace

void Image::Draw(const Painter& painter) {
  const Rect box = GetBox().Bounds();
  if (box.Size().x <= 0 || box.Size().y <= 0 || fill.amount <= 0) return;
  if (!picture) {
    painter.DrawRect(FilledPart(box, fill), color);
  } else if (fill.amount < 1) {
    painter.DrawFilled(picture, fill, PictureBounds(), color);
  } else if (slices) {
    painter.DrawSliced(picture, *slices, box, color);
  } else {
    painter.Draw(picture, PictureBounds(), color);
  }
}

void Image::ListPictures(std::vector<Picture>& pictures) const {
  if (picture) pictures.push_back(picture);
}

Rect Image::PictureBounds() const {
  const Rect box = GetBox().Bounds();
  if (!keepsAspect) return box;
  const Vec2 shape = picture.Size();
  // A 100 by 50 picture in a 200 by 200 box doubles to 200 by 100; a pivot of 0.5 leaves 50 below
  // it.
  const Vec2 size = shape * std::min(box.Size().x / shape.x, box.Size().y / shape.y);
  const Vec2 corner = box.min + (box.Size() - size) * GetBox().Pivot();
  return {corner, corner + size};
}

}  // namespace ui
