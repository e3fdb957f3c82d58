#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/core/color.h"
#include "platform/core/math.h"
#include "platform/render/pixels/bitmap.h"

// Whole pixels from left and top up to but not including right and bottom.
struct PixelBox {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;

  bool Empty() const { return right <= left || bottom <= top; }
  PixelBox Joined(const PixelBox& other) const;
  PixelBox Within(const PixelBox& other) const;
};

// A patch as it was drawn: enough to tell whether drawing it again gives the same pixels.
struct DrawnPatch {
  std::uint64_t bitmap;
  Rect part;
  Affine toSurface;
  Rect clip;
  Color tint;
  PixelBox touched;  // all that drawing it can change

  bool SameAs(const DrawnPatch& other) const;
};

// What a surface showed after a frame.
struct DrawnFrame {
  int width = 0;
  int height = 0;
  std::optional<Pixel> clear;
  std::vector<DrawnPatch> patches;
};

// The parts of `boxes` within `area`, joined where they overlap or nearly do, so that no two overlap.
std::vector<PixelBox> Gathered(const std::vector<PixelBox>& boxes, const PixelBox& area);

// Where the pixels of `now` may differ from those of `before`. Drawing all of `now` within these boxes over the old
// pixels gives the same as drawing it whole.
std::vector<PixelBox> Changes(const DrawnFrame& before, const DrawnFrame& now);
