#pragma once

#include "platform/core/event.h"
#include "platform/core/math.h"
#include "platform/render/picture.h"

class Node;

// What shows the game. Without one, as in tests, the screen has a size but is drawn only for screenshots.
class DisplayBackend {
 public:
  virtual ~DisplayBackend() = default;
  virtual void RequestSize(int width, int height) = 0;
};

namespace Display {

inline constexpr int kUsualWidth = 1280;
inline constexpr int kUsualHeight = 720;

// In pixels.
int Width();
int Height();
Vec2 Size();
float Aspect();

// Raised when the size has changed.
Event<>& Resized();
// A window may take some frames to follow, or refuse.
void RequestSize(int width, int height);

// Draws the scene as it stands now, with `magnification` times the screen's pixels each way.
Picture Screenshot(int magnification = 1);

// For the dark moment of a change of screen: decodes the pictures under a node, hidden ones too, and frees those of
// the screen before. It only avoids stutter, and does nothing without a window.
void Preload(const Node& screen);

// For back ends.
void Use(DisplayBackend* backend);
void SetSize(int width, int height);

}  // namespace Display
