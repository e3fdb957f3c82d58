/*
 * Caches one picture as seen through the mask: a change to the cells sets a flag, and Over
 * rebuilds the pixels only when that flag, the source or its edit count calls for it.
 */
#include "platform/render/alpha_mask.h"

#include <utility>

#include "platform/render/picture_data.h"
#include "platform/render/pixels/cutouts.h"

std::uint8_t AlphaMask::At(int x, int y) const {
  return cells_[std::clamp(y, 0, height_ - 1) * width_ + std::clamp(x, 0, width_ - 1)];
}

void AlphaMask::Set(int x, int y, std::uint8_t shown) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  changed_ |= std::exchange(cells_[y * width_ + x], shown) != shown;
}

void AlphaMask::SetAll(std::uint8_t shown) {
  std::ranges::fill(cells_, shown);
  changed_ = true;
}

const Picture& AlphaMask::Over(const Picture& picture) {
  if (!picture) return picture;
  if (picture != source_) {
    // Holding the source keeps its data alive, so a later picture cannot take over its address and
    // pass for it.
    source_ = picture;
    result_ = picture.Copy();
    changed_ = true;
  }
  if (changed_ || sourceEdits_ != picture.data_->Edits()) {
    ApplyMask(picture.data_->Full(), cells_, width_, result_.EditPixels());
    sourceEdits_ = picture.data_->Edits();
    changed_ = false;
  }
  return result_;
}
