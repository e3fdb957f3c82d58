/*
 * Hands out a picture's pixels at about the size they are drawn, by one of two routes. Small
 * pictures and those built from pixels go through Full and a chain of halvings; large ones read
 * from a path go through Fitted, which holds one bitmap near the screen size. ForSize notes the
 * size a frame wants, and EndFrame then takes in a finished background decode and may start the
 * next.
 */
#include "platform/render/picture_data.h"

#include <stdexcept>
#include <utility>

#include "platform/core/log.h"
#include "platform/render/pixels/codec.h"
#include "platform/render/pixels/resample.h"
#include "platform/storage/files.h"

namespace {

constexpr int kBackdropPixels = 1'000'000;
constexpr int kFramesUntilSteady = 6;

PixelSize SizeOf(const Bitmap& bitmap) { return {bitmap.Width(), bitmap.Height()}; }

Bitmap Load(const std::string& path, PixelSize size) {
  std::optional<Bitmap> bitmap = DecodeImage(Files::TryRead(path).value_or(""));
  if (!bitmap) {
    Log::Error("Cannot read the picture {}", path);
    return Bitmap(size.width, size.height);
  }
  return SizeOf(*bitmap) == size ? std::move(*bitmap) : Shrunk(*bitmap, size.width, size.height);
}

}  // namespace

PictureData::PictureData(std::string name, std::string path, PixelSize size, Rect bounds)
    : name(std::move(name)), size(size), bounds(bounds), path_(std::move(path)) {}

PictureData::PictureData(Bitmap pixels, Rect bounds) : size(SizeOf(pixels)), bounds(bounds) {
  halvings_.push_back(std::move(pixels));
}

const Bitmap& PictureData::Full() {
  idleFrames_ = 0;
  if (halvings_.empty()) halvings_.push_back(Load(path_, size));
  return halvings_.front();
}

const Bitmap& PictureData::ForSize(Vec2 onScreen, bool mayStandIn) {
  idleFrames_ = 0;
  return IsBackdrop() ? Fitted(AtMostFull(onScreen), mayStandIn) : Halved(AtMostFull(onScreen));
}

Bitmap& PictureData::Edit() {
  if (!path_.empty()) throw std::logic_error("Only a copy of the picture " + name + " can be edited");
  ++edits_;
  // The smaller copies still show the old pixels, so they go and Halved makes them anew.
  halvings_.resize(1);
  return halvings_.front();
}

void PictureData::EndFrame() {
  ++idleFrames_;
  retired_.clear();
  // A wait of zero only polls. Taking the result also makes `refit_` invalid, which lets the next
  // decode start.
  if (refit_.valid() && refit_.wait_for(std::chrono::seconds(0)) == std::future_status::ready) fitted_ = refit_.get();
  steadyFrames_ = wanted_ == wantedBefore_ ? steadyFrames_ + 1 : 0;
  if (wanted_.width > 0 && !refit_.valid()) RefitInBackground();
  wantedBefore_ = std::exchange(wanted_, {});
}

void PictureData::Release() {
  retired_.clear();
  halvings_.clear();
  fitted_ = {};
  // Dropping a future from std::async waits for its task, so this can block until a decode under
  // way has ended.
  refit_ = {};
}

bool PictureData::IsBackdrop() const { return !path_.empty() && size.width * size.height >= kBackdropPixels; }

// Taking off 0.01 keeps float noise from adding a pixel: 100.004 gives 100, but 100.3 gives 101.
PixelSize PictureData::AtMostFull(Vec2 onScreen) const {
  // Rounding up makes tiles overlap by a pixel rather than leave a gap.
  const auto side = [](float wanted, int full) { return int(std::clamp<float>(std::ceil(wanted - 0.01f), 1, full)); };
  return {side(onScreen.x, size.width), side(onScreen.y, size.height)};
}

// Walks down while the next half still covers `wanted`: for 100x60 and a wanted 30x10 it passes
// 50x30, finds 25x15 too narrow and returns 50x30. At 1x1 the half equals the whole, which ends
// the loop. Growing a deque at its end leaves `bitmap` and references given out earlier valid.
const Bitmap& PictureData::Halved(PixelSize wanted) {
  const Bitmap* bitmap = &Full();
  for (size_t next = 1;; ++next) {
    const PixelSize half{(bitmap->Width() + 1) / 2, (bitmap->Height() + 1) / 2};
    if (half.width < wanted.width || half.height < wanted.height || half == SizeOf(*bitmap)) return *bitmap;
    if (next == halvings_.size()) halvings_.push_back(Shrunk(*bitmap, half.width, half.height));
    bitmap = &halvings_[next];
  }
}

const Bitmap& PictureData::Fitted(PixelSize wanted, bool mayStandIn) {
  if (mayStandIn && wanted.width > wanted_.width) wanted_ = wanted;
  if (fitted_.Empty() || (!mayStandIn && SizeOf(fitted_) != wanted)) {
    // A surface may still draw from the one it had, until the end of the frame.
    if (!fitted_.Empty()) retired_.push_back(std::move(fitted_));
    fitted_ = Load(path_, wanted);
  }
  return fitted_;
}

// Decoding a backdrop takes several frames, and a camera's zoom must not stutter for it.
void PictureData::RefitInBackground() {
  PixelSize target = SizeOf(fitted_);
  // With 900 pixels held and 1200 wanted the density is 0.75, so 1800 are decoded, or the full
  // size if that is less. The spare half lets a zoom go on for a while before the next decode.
  // EndFrame has made sure that the wanted width is not zero.
  const float density = static_cast<float>(target.width) / wanted_.width;
  if (steadyFrames_ >= kFramesUntilSteady) {
    target = wanted_;
  } else if (density < 0.8f || density > 2) {
    target = AtMostFull(Vec2(wanted_.width, wanted_.height) * 1.5f);
  }
  if (target != SizeOf(fitted_)) refit_ = std::async(std::launch::async, Load, path_, target);
}
