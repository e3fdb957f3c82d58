#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/core/color.h"
#include "platform/core/math.h"

class Bitmap;
class PictureData;

// A cheap, shared handle to something that can be drawn. An empty one is false, has no size and draws nothing.
class Picture {
 public:
  // SVG pixels for the game's art, and real pixels for a picture made at run time.
  static constexpr float kPixelsPerUnit = 100;

  Picture() = default;

  // "menu/play" is resources/art/menu/play.svg. Nothing is decoded until it is drawn. A name that does not exist is
  // logged as an error and gives an empty picture; the empty name gives one quietly.
  static Picture Named(std::string_view name);
  static bool Exists(std::string_view name);

  // These have their pivot at the centre and can be edited. Decode reads PNG or JPEG, and is empty for anything else.
  static Picture Decode(std::string_view bytes);
  static Picture Blank(int width, int height, Color fill = kClear);
  // A copy that can be edited, with the same bounds.
  Picture Copy() const;

  explicit operator bool() const { return data_ != nullptr; }
  bool operator==(const Picture&) const = default;

  // Empty for a picture made at run time.
  const std::string& Name() const;
  // In world units, around the pivot, y up.
  Rect Bounds() const;
  Vec2 Size() const { return Bounds().Size(); }

  // Pixels count from the bottom left. Outside the picture, and wherever alpha is 0, they read as kClear.
  int PixelWidth() const;
  int PixelHeight() const;
  Color PixelAt(int x, int y) const;
  std::string EncodePng() const;

  // An edit shows wherever the picture is drawn. The game's own art cannot be edited: these throw.
  void SetPixel(int x, int y, Color color);
  // For writing whole frames; ask again for each.
  Bitmap& EditPixels();

 private:
  friend class AlphaMask;
  friend class Painter;
  friend class PictureLibrary;

  explicit Picture(std::shared_ptr<PictureData> data) : data_(std::move(data)) {}

  std::shared_ptr<PictureData> data_;
};
