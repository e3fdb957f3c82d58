#pragma once

#include <memory>

#include "platform/render/picture_data.h"

struct SDL_Window;

// A desktop window together with one way of getting the stage's pixels into it.
class Screen {
 public:
  // With the graphics card if there is a real one. Throws std::runtime_error when no window can be opened.
  static std::unique_ptr<Screen> Open(const char* title);

  virtual ~Screen();

  SDL_Window* Handle() const { return window_; }
  // More than the window's own size on a dense display.
  virtual PixelSize Pixels() const = 0;
  virtual void Present() = 0;
  // The window may have lost what it showed, so the next Present shows all of it again.
  virtual void Invalidate() {}

 protected:
  Screen(const char* title, unsigned flags);

 private:
  SDL_Window* window_;
};

std::unique_ptr<Screen> OpenSoftScreen(const char* title);
// Null when the graphics card is missing or only emulated.
std::unique_ptr<Screen> OpenGpuScreen(const char* title);
