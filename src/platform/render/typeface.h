#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/render/pixels/bitmap.h"

struct _TTF_Font;

// The font files, and the lines of text lately drawn from them. One per launch.
class Typeface {
 public:
  // Lengths are in quarter pixels.
  struct Line {
    std::string text;
    bool bold;
    int size;
    int outline;

    auto operator<=>(const Line&) const = default;
  };
  static constexpr int kStepsPerPixel = 4;

  Typeface();
  ~Typeface();

  // For a size of 1.
  float Width(std::string_view text, bool bold);
  float Height() const;

  // White, to be tinted. With an outline it is that outline alone, larger by as much on every side.
  const Bitmap& Render(const Line& line);
  // Forgets the lines that the frame did not draw.
  void EndFrame();

 private:
  using Face = std::unique_ptr<_TTF_Font, void (*)(_TTF_Font*)>;

  // Resizing a face empties its caches, so measuring has a face of its own.
  struct Weight {
    explicit Weight(const char* file);

    Face measuring;
    Face drawing;
    std::map<std::string, float, std::less<>> widths;
  };

  std::unique_ptr<Weight> regular_;
  std::unique_ptr<Weight> bold_;
  std::map<Line, Bitmap> drawnNow_;
  std::map<Line, Bitmap> drawnBefore_;
};
