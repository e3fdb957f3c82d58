#pragma once

#include <deque>
#include <future>
#include <string>

#include "platform/core/math.h"
#include "platform/render/pixels/bitmap.h"

struct PixelSize {
  int width = 0;
  int height = 0;

  bool operator==(const PixelSize&) const = default;
};

// The pixels behind a Picture. Art is decoded when first needed and can be let go again. A small picture is kept whole,
// with halvings for when it is drawn smaller still. A backdrop would fill the memory that way, so it is kept only at
// its size on the screen, where it is also the quickest to draw.
class PictureData {
 public:
  PictureData(std::string name, std::string path, PixelSize size, Rect bounds);
  PictureData(Bitmap pixels, Rect bounds);

  const std::string name;
  const PixelSize size;
  const Rect bounds;

  const Bitmap& Full();
  // The best bitmap to cover that many screen pixels. Only with `mayStandIn` can it be one made for another size.
  const Bitmap& ForSize(Vec2 onScreen, bool mayStandIn);

  Bitmap& Edit();
  int Edits() const { return edits_; }

  // For art only. EndFrame follows each drawn frame.
  void EndFrame();
  int IdleFrames() const { return idleFrames_; }
  void Release();

 private:
  bool IsBackdrop() const;
  PixelSize AtMostFull(Vec2 onScreen) const;
  const Bitmap& Halved(PixelSize wanted);
  const Bitmap& Fitted(PixelSize wanted, bool mayStandIn);
  void RefitInBackground();

  std::string path_;
  std::deque<Bitmap> halvings_;  // the first is the whole picture
  int edits_ = 0;
  int idleFrames_ = 0;

  Bitmap fitted_;
  std::vector<Bitmap> retired_;  // replaced during this frame
  std::future<Bitmap> refit_;
  PixelSize wanted_;  // the largest of this frame
  PixelSize wantedBefore_;
  int steadyFrames_ = 0;
};
