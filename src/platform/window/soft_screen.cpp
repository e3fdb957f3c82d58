#include <SDL.h>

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

  void Present() override {
    SDL_Surface* window = SDL_GetWindowSurface(Handle());
    if (!window) return;
    if (window->format->format == SDL_PIXELFORMAT_RGB888 || window->format->format == SDL_PIXELFORMAT_ARGB8888) {
      DrawInto(*window);
    } else if (SDL_Surface* own = SDL_CreateRGBSurfaceWithFormat(0, window->w, window->h, 32, SDL_PIXELFORMAT_RGB888)) {
      DrawInto(*own);
      SDL_BlitSurface(own, nullptr, window, nullptr);
      SDL_FreeSurface(own);
    }
    SDL_UpdateWindowSurface(Handle());
  }

 private:
  static void DrawInto(const SDL_Surface& target) {
    SoftSurface surface({static_cast<Pixel*>(target.pixels), target.w, target.h, target.pitch / int(sizeof(Pixel))});
    DrawStage(surface);
  }
};

}  // namespace

std::unique_ptr<Screen> OpenSoftScreen(const char* title) {
  // Or SDL would pass the pixels through emulated OpenGL. Only X11 can do without.
  if (std::string_view(SDL_GetCurrentVideoDriver()) == "x11") SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  return std::make_unique<SoftScreen>(title);
}
