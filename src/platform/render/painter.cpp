/*
 * Turns drawing calls in a local space into bitmap draws on a surface. Each painter carries a
 * transform, a clip and a tint, and the methods that change them return an altered copy. The
 * picture calls drop what cannot be seen, pick a bitmap suited to the size on the screen, and end
 * in Put, as do text and plain rectangles. Put is where shares of a picture become bitmap pixels
 * and where y turns from up to down.
 */
#include "platform/render/painter.h"

#include <array>

#include "platform/core/per_launch.h"
#include "platform/render/picture_data.h"
#include "platform/render/pixels/cutouts.h"
#include "platform/render/surface.h"
#include "platform/render/typeface.h"

namespace {

constexpr Rect kWhole{{0, 0}, {1, 1}};
constexpr float kLargestLetterPixels = 400;
constexpr float kThinnestPixels = 0.05f;

struct WhiteDot {
  Bitmap bitmap{1, 1, kWhitePixel};
};

Rect PartOf(const Rect& box, const Rect& part) {
  return {box.min + box.Size() * part.min, box.min + box.Size() * part.max};
}

// Maps `from` onto `to` upside down, since bitmaps count their rows from the top.
Affine FlippedOnto(const Rect& from, const Rect& to) {
  // A bitmap of 100 by 50 put on a box from {0, 0} to {2, 1} gets the scale {0.02, -0.02} and the
  // origin {0, 1}, so row 0 lies along the top of the box.
  const Vec2 scale{to.Size().x / from.Size().x, -to.Size().y / from.Size().y};
  return {{scale.x, 0}, {0, scale.y}, Vec2{to.min.x, to.max.y} - from.min * scale};
}

// A bitmap made for its size on the screen is sharpest, and quickest to draw, when it lands on whole pixels.
Affine SnappedIfLifeSize(const Affine& map, Vec2 size) {
  const auto isLifeSize = [](float scale, float side) {
    // This is how many pixels the side would lose. A side of 200 at scale 0.997 loses 0.6 and is
    // snapped, while a side of 50 may lose less than 0.5. The small negative limit lets through
    // rounding errors in a scale of 1.
    const float spare = (1 - std::abs(scale)) * side;
    return spare > -0.02f && spare < std::min(1.0f, side / 100);
  };
  if (map.xAxis.y != 0 || map.yAxis.x != 0) return map;
  if (!isLifeSize(map.xAxis.x, size.x) || !isLifeSize(map.yAxis.y, size.y)) return map;
  // The signs are kept so that a mirrored picture stays mirrored.
  return {{std::copysign(1.0f, map.xAxis.x), 0},
          {0, std::copysign(1.0f, map.yAxis.y)},
          {std::round(map.origin.x), std::round(map.origin.y)}};
}

// Where a side is cut in three, as shares of it. Borders that do not fit shrink alike.
std::array<float, 4> Cuts(float first, float last, float side) {
  // Borders of 30 and 30 on a side of 100 cut at 0.3 and 0.7. On a side of 40 the length becomes
  // 60, both cuts fall at 0.5 and the middle vanishes.
  const float length = std::max(side, first + last);
  return {0, first / length, 1 - last / length, 1};
}

Rect StraightFill(Fill::Sweep sweep, float amount) {
  if (sweep == Fill::Sweep::FromLeft) return {{0, 0}, {amount, 1}};
  if (sweep == Fill::Sweep::FromRight) return {{1 - amount, 0}, {1, 1}};
  if (sweep == Fill::Sweep::FromBottom) return {{0, 0}, {1, amount}};
  // What is left is FromTop, as DrawFilled deals with the round sweeps itself.
  return {{0, 1 - amount}, {1, 1}};
}

}  // namespace

// The clip is kept in screen pixels whatever the transform, and begins as the whole surface.
Painter::Painter(Surface& surface) : surface_(&surface), clip_{{}, surface.Size()} {}

Painter Painter::Transformed(const Affine& placement) const {
  Painter changed = *this;
  // The new placement is applied to a point first and the older transform after it, so nested
  // calls go from the innermost space outwards.
  changed.toScreen_ = toScreen_ * placement;
  return changed;
}

Painter Painter::Tinted(Color tint) const {
  Painter changed = *this;
  changed.tint_ = tint_ * tint;
  return changed;
}

Painter Painter::Clipped(const Rect& box) const {
  const Rect bounds = toScreen_.BoundsOf(box);
  Painter changed = *this;
  // Clamping both corners to the old clip means that a nested clip can only shrink. A box wholly
  // outside collapses onto its edge.
  const auto within = [&](Vec2 p) {
    return Vec2{std::clamp(p.x, clip_.min.x, clip_.max.x), std::clamp(p.y, clip_.min.y, clip_.max.y)};
  };
  changed.clip_ = {within(bounds.min), within(bounds.max)};
  return changed;
}

void Painter::Draw(const Picture& picture, Color tint) const { Draw(picture, picture.Bounds(), tint); }

void Painter::Draw(const Picture& picture, const Rect& box, Color tint) const { DrawPart(picture, kWhole, box, tint); }

void Painter::DrawPart(const Picture& picture, const Rect& part, const Rect& box, Color tint) const {
  const Vec2 share = part.Size();
  if (!picture || share.x <= 0 || share.y <= 0 || !Shows(box, tint)) return;
  // The bitmap is chosen for the whole picture, not the part: half a picture drawn 100 pixels wide
  // needs the whole at 200.
  const Vec2 wholeSize = SizeOnScreen(box.Size() * Vec2{1 / share.x, 1 / share.y});
  Put(picture.data_->ForSize(wholeSize, surface_->IsLive()), part, box, tint);
}

void Painter::DrawSliced(const Picture& picture, const Borders& borders, const Rect& box, Color tint) const {
  // Shows also turns down a transform that flattens the box to no area, so the inverse taken below
  // exists.
  if (!picture || !Shows(box, tint)) return;
  const Vec2 size = picture.Size() * Picture::kPixelsPerUnit;
  // The size asked for is the picture's own at this scale, not that of the stretched box, because
  // the corners are drawn at their own size.
  const Bitmap& bitmap = picture.data_->ForSize(SizeOnScreen(size), surface_->IsLive());
  const auto fromX = Cuts(borders.left, borders.right, size.x);
  const auto fromY = Cuts(borders.bottom, borders.top, size.y);
  // The cuts are put on whole screen pixels, so that rounding cannot open a crack between two slices.
  const Affine toLocal = toScreen_.Inverse();
  const auto toX = Cuts(borders.left, borders.right, box.Size().x);
  const auto toY = Cuts(borders.bottom, borders.top, box.Size().y);
  const auto corner = [&](int x, int y) {
    const Vec2 pixel = toScreen_.Apply(box.min + box.Size() * Vec2{toX[x], toY[y]});
    return toLocal.Apply({std::round(pixel.x), std::round(pixel.y)});
  };
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      // A border of 0 gives slices without pixels, which Put skips.
      Put(bitmap, {{fromX[x], fromY[y]}, {fromX[x + 1], fromY[y + 1]}}, {corner(x, y), corner(x + 1, y + 1)}, tint);
    }
  }
}

void Painter::DrawFilled(const Picture& picture, const Fill& fill, const Rect& box, Color tint) const {
  if (!picture || fill.amount <= 0 || !Shows(box, tint)) return;
  if (fill.amount >= 1) return Draw(picture, box, tint);
  if (fill.sweep != Fill::Sweep::Clockwise && fill.sweep != Fill::Sweep::Anticlockwise) {
    const Rect part = StraightFill(fill.sweep, fill.amount);
    // The picture and the box are cut by the same share, so the part that shows is not squeezed.
    return DrawPart(picture, part, PartOf(box, part), tint);
  }
  const float degrees = fill.amount * 360;
  // Wedge is given the lower angle first. A quarter from 90 degrees covers 0 to 90 when clockwise,
  // and 90 to 180 when anticlockwise.
  const float from = fill.sweep == Fill::Sweep::Clockwise ? fill.startDegrees - degrees : fill.startDegrees;
  const Bitmap& bitmap = picture.data_->ForSize(SizeOnScreen(box.Size()), surface_->IsLive());
  // The wedge is made for this draw alone and nothing here holds on to it, so it is handed to the
  // surface to keep.
  Put(surface_->Keep(Wedge(bitmap, from, from + degrees)), kWhole, box, tint);
}

// A single white pixel is stretched over the box, and the tint gives it its colour.
void Painter::DrawRect(const Rect& box, Color color) const { Put(PerLaunch<WhiteDot>().bitmap, kWhole, box, color); }

void Painter::DrawText(std::string_view text, const TextStyle& style, const Rect& box) const {
  const std::vector<std::string> lines = Font::Lines(text, style, box.Size().x);
  const float height = Font::LineHeight(style);
  // Two lines of 20 in a box from 0 to 100 start at 40 when aligned to the bottom, at 100 for the
  // top and at 70 for the centre, which leaves 30 free on either side. Text taller than the box
  // runs over by the same rule.
  float top = Lerp(box.min.y + height * lines.size(), box.max.y, style.align.y);
  for (const std::string& line : lines) {
    const float width = PerLaunch<Typeface>().Width(line, style.bold) * style.size;
    const float left = Lerp(box.min.x, box.max.x - width, style.align.x);
    DrawLine(line, style, {{left, top - height}, {left + width, top}});
    top -= height;
  }
}

void Painter::DrawLine(const std::string& line, const TextStyle& style, const Rect& box) const {
  if (!Shows(box, style.color)) return;
  // Beyond 400 pixels a letter is no longer rendered larger, and the finished bitmap is enlarged
  // instead. At size 40 that limit is 10 pixels per unit.
  const float pixelsPerUnit = std::min(toScreen_.yAxis.Length(), kLargestLetterPixels / style.size);
  const auto steps = [&](float length) { return int(std::lround(length * pixelsPerUnit * Typeface::kStepsPerPixel)); };
  // Text that rounds to less than one pixel in size is left out.
  if (steps(style.size) < Typeface::kStepsPerPixel) return;
  const auto put = [&](int outline, Color color) {
    const Bitmap& bitmap = PerLaunch<Typeface>().Render({line, style.bold, steps(style.size), outline});
    // The bitmap may be larger than the line's box, as with an outline, so it is centred there at
    // its own size. That also keeps the letters and their outline in register.
    Put(bitmap, kWhole, Rect::Around(box.Centre(), Vec2(bitmap.Width(), bitmap.Height()) / pixelsPerUnit), color);
  };
  // The outline goes first so that the letters lie on top, and it takes on their alpha so that
  // both fade together.
  if (steps(style.outline) > 0) put(steps(style.outline), style.outlineColor * kWhite.WithAlpha(style.color.a));
  put(0, style.color);
}

// Also false for a place or size that is not a number.
bool Painter::Shows(const Rect& box, Color tint) const {
  const Vec2 size = SizeOnScreen(box.Size());
  // Area divided by the longer side is the thickness on the screen: 100 by 0.04 pixels has an area
  // of 4, short of the 5 needed. The determinant also catches a box that skewing has made thin.
  // Comparisons with NaN are false, so these tests must keep asking what is visible, not what is
  // hidden.
  const float area = std::abs(toScreen_.Determinant() * box.Size().x * box.Size().y);
  const float length = std::max(size.x, size.y);
  return tint_.a * tint.a > 0.002f && length < 1e7f && area > length * kThinnestPixels &&
         toScreen_.BoundsOf(box).Overlaps(clip_);
}

Vec2 Painter::SizeOnScreen(Vec2 size) const {
  return {std::abs(size.x) * toScreen_.xAxis.Length(), std::abs(size.y) * toScreen_.yAxis.Length()};
}

void Painter::Put(const Bitmap& bitmap, const Rect& part, const Rect& box, Color tint) const {
  const Vec2 size(bitmap.Width(), bitmap.Height());
  // Parts count from the bottom and rows from the top, so the upper quarter, 0.75 to 1, becomes
  // rows 0 to 0.25 of the height.
  const Rect pixels{size * Vec2{Clamp01(part.min.x), Clamp01(1 - part.max.y)},
                    size * Vec2{Clamp01(part.max.x), Clamp01(1 - part.min.y)}};
  if (pixels.Size().x <= 0 || pixels.Size().y <= 0 || !Shows(box, tint)) return;
  const Affine topDown{{1, 0}, {0, -1}, {0, surface_->Size().y}};
  // Read from right to left: bitmap pixels go to the local box, then to the screen with y up, then
  // to surface rows counted from the top.
  const Affine toSurface = topDown * toScreen_ * FlippedOnto(pixels, box);
  // Only a whole picture may snap. A part moved to whole pixels by itself could come away from its
  // neighbours.
  surface_->Draw({bitmap, pixels, part == kWhole ? SnappedIfLifeSize(toSurface, size) : toSurface,
                  topDown.BoundsOf(clip_), tint_ * tint});
}
