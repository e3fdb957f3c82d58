#pragma once

#include <optional>

inline constexpr int kSmallestWindowWidth = 320;
inline constexpr int kSmallestWindowHeight = 180;

// A rectangle of the desktop, in its pixels from the top left.
struct DesktopRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  bool operator==(const DesktopRect&) const = default;
};

// Where a new window opens: the largest 16:9 size, at most the usual one, that fits whole in the part of the display
// that panels leave free, centred in it. Without that part, when the desktop does not tell it, the usual size; the
// caller then lets the desktop place the window.
DesktopRect OpeningWindowPlace(std::optional<DesktopRect> usable);
