#pragma once

#include <cstdint>
#include <vector>

#include "platform/render/picture.h"

// A coarse grid that is stretched smoothly over a picture and says how much of it shows, from 0 to 255. Cells count
// from the bottom left.
class AlphaMask {
 public:
  static constexpr std::uint8_t kShown = 255;

  AlphaMask(int width, int height) : width_(width), height_(height), cells_(width * height, kShown) {}

  int Width() const { return width_; }
  int Height() const { return height_; }

  // Outside the grid, reading gives the nearest cell and writing does nothing.
  std::uint8_t At(int x, int y) const;
  void Set(int x, int y, std::uint8_t shown);
  void SetAll(std::uint8_t shown);

  // The picture as seen through the mask. The answer is kept until either changes.
  const Picture& Over(const Picture& picture);

 private:
  int width_;
  int height_;
  std::vector<std::uint8_t> cells_;
  Picture source_;
  int sourceEdits_ = 0;
  bool changed_ = true;
  Picture result_;
};
