#pragma once

#include <deque>

#include "platform/core/color.h"
#include "platform/core/math.h"
#include "platform/render/pixels/bitmap.h"

// A piece of a bitmap and where it goes. Everything here is in pixels from the top left.
struct Patch {
  const Bitmap& bitmap;
  Rect part;
  Affine toSurface;
  Rect clip;
  Color tint;
};

// What a painter draws on. All drawing comes down to patches, so a back end has little to do.
class Surface {
 public:
  virtual ~Surface() = default;

  virtual Vec2 Size() const = 0;
  // On a surface that is redrawn all the time, a blurred picture may stand in until the sharp one is ready.
  virtual bool IsLive() const = 0;
  virtual void Clear(Color color) = 0;
  // The patch's bitmap must last until the frame is finished.
  virtual void Draw(const Patch& patch) = 0;
  // Ends the frame: all that was asked for is on the surface, and what was kept for it is let go.
  virtual void Finish() { kept_.clear(); }

  // Holds a bitmap made for this frame only.
  const Bitmap& Keep(Bitmap bitmap) { return kept_.emplace_back(std::move(bitmap)); }

 private:
  std::deque<Bitmap> kept_;
};
