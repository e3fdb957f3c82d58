#pragma once

#include <string_view>

#include "platform/core/color.h"
#include "platform/core/math.h"
#include "platform/render/font.h"
#include "platform/render/picture.h"

class Surface;

// The share of a picture that shows, as on a gauge.
struct Fill {
  enum class Sweep { FromLeft, FromRight, FromBottom, FromTop, Clockwise, Anticlockwise };

  Sweep sweep = Sweep::FromLeft;
  float amount = 1;
  // Where a round sweep begins, anticlockwise from the right.
  float startDegrees = 90;
};

struct Borders {
  float left = 0;
  float bottom = 0;
  float right = 0;
  float top = 0;
};

// Draws in some local space, y up. It is a small value: a changed copy leaves the original as it was.
class Painter {
 public:
  // Starts out in screen pixels, counted from the bottom left.
  explicit Painter(Surface& surface);

  // A negative scale mirrors.
  Painter Transformed(const Affine& placement) const;
  Painter Tinted(Color tint) const;
  // A turned box clips to its upright bounds on the screen.
  Painter Clipped(const Rect& box) const;
  const Affine& LocalToScreen() const { return toScreen_; }

  // Covers picture.Bounds(), so its pivot lands on the origin.
  void Draw(const Picture& picture, Color tint = kWhite) const;
  void Draw(const Picture& picture, const Rect& box, Color tint = kWhite) const;
  // `part` runs from {0, 0} at the picture's bottom left to {1, 1}.
  void DrawPart(const Picture& picture, const Rect& part, const Rect& box, Color tint = kWhite) const;
  // Stretches only the middle. For canvases: borders are in SVG pixels, and as many local units wide if they fit.
  void DrawSliced(const Picture& picture, const Borders& borders, const Rect& box, Color tint = kWhite) const;
  void DrawFilled(const Picture& picture, const Fill& fill, const Rect& box, Color tint = kWhite) const;
  void DrawRect(const Rect& box, Color color) const;
  // What does not fit runs over the box.
  void DrawText(std::string_view text, const TextStyle& style, const Rect& box) const;

 private:
  bool Shows(const Rect& box, Color tint) const;
  Vec2 SizeOnScreen(Vec2 size) const;
  void DrawLine(const std::string& line, const TextStyle& style, const Rect& box) const;
  void Put(const Bitmap& bitmap, const Rect& part, const Rect& box, Color tint) const;

  Surface* surface_;
  Affine toScreen_;
  Rect clip_;
  Color tint_;
};
