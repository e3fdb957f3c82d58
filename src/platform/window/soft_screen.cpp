#include <SDL.h>

#include <cstring>

#include "platform/render/draw_stage.h"
#include "platform/render/pixels/soft_surface.h"
#include "platform/window/screen.h"

namespace {

class SoftScreen final : public Screen {
 public:
  explicit SoftScreen(const char* title) : Screen(title, 0) {}

  PixelSize Pixels() const override {
    PixelSize size;
    SDL_GetWindowSize(Handle(), &size.width, &size.height);
    return size;
  }

  // The frame is drawn into a bitmap of our own, which keeps it for the next one, and copied to the window whole.
  void Present() override {
    SDL_Surface* window = SDL_GetWindowSurface(Handle());
    if (!window) return;
    if (frame_.Width() != window->w || frame_.Height() != window->h) frame_ = Bitmap(window->w, window->h);
    SoftSurface surface(frame_, drawn_);
    DrawStage(surface);
    if (window->format->format == SDL_PIXELFORMAT_RGB888 || window->format->format == SDL_PIXELFORMAT_ARGB8888) {
      for (int y = 0; y < window->h; ++y) {
        std::memcpy(static_cast<char*>(window->pixels) + y * window->pitch, frame_.Row(y), window->w * sizeof(Pixel));
      }
    } else {
      SDL_ConvertPixels(window->w, window->h, SDL_PIXELFORMAT_ARGB8888, frame_.Row(0), window->w * sizeof(Pixel),
                        window->format->format, window->pixels, window->pitch);
    }
    SDL_UpdateWindowSurface(Handle());
  }

 private:
  Bitmap frame_;
  DrawnFrame drawn_;
};

}  // namespace

std::unique_ptr<Screen> OpenSoftScreen(const char* title) {
  // Or SDL would pass the pixels through emulated OpenGL. Only X11 can do without.
  if (std::string_view(SDL_GetCurrentVideoDriver()) == "x11") SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  return std::make_unique<SoftScreen>(title);
}
