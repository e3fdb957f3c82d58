#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/core/color.h"

// 0xAARRGGBB. The colour is premultiplied by the alpha, so that filtering leaves no dark fringe at soft edges.
using Pixel = uint32_t;

inline constexpr Pixel kWhitePixel = 0xFFFFFFFF;

inline uint32_t AlphaOf(Pixel pixel) { return pixel >> 24; }

// Scales all four channels by amount / 256.
inline Pixel Faded(Pixel pixel, uint32_t amount) {
  return (((pixel & 0xFF00FF) * amount >> 8) & 0xFF00FF) | (((pixel >> 8) & 0xFF00FF) * amount & 0xFF00FF00);
}

Pixel Premultiplied(uint32_t straight);
uint32_t Straight(Pixel pixel);
Pixel ToPixel(Color color);
Color ToColor(Pixel pixel);

// A number that no other bitmap, and no earlier state of this one, has had. A copy gets a new one.
class BitmapId {
 public:
  BitmapId() noexcept : value_(Next()) {}
  BitmapId(const BitmapId&) noexcept : value_(Next()) {}
  BitmapId& operator=(const BitmapId&) noexcept {
    value_ = Next();
    return *this;
  }

  std::uint64_t Value() const { return value_; }

 private:
  static std::uint64_t Next() noexcept;

  std::uint64_t value_;
};

// A grid of pixels, top row first.
class Bitmap {
 public:
  Bitmap() = default;
  Bitmap(int width, int height, Pixel fill = 0);

  int Width() const { return width_; }
  int Height() const { return height_; }
  bool Empty() const { return pixels_.empty(); }

  std::span<const Pixel> Pixels() const { return pixels_; }
  const Pixel* Row(int y) const { return pixels_.data() + static_cast<size_t>(y) * width_; }

  std::span<Pixel> Edit() {
    texture.reset();
    id_ = BitmapId();
    return pixels_;
  }
  Pixel* EditRow(int y) { return Edit().data() + static_cast<size_t>(y) * width_; }

  // Changes whenever the pixels may have.
  std::uint64_t Id() const { return id_.Value(); }

  // The graphics card's copy, if there is one. Editing drops it.
  mutable std::shared_ptr<void> texture;

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<Pixel> pixels_;
  BitmapId id_;
};
