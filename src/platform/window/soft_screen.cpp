#include <SDL.h>

#include <cstring>
#include <utility>
#include <vector>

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

  // The frame is drawn into a bitmap of our own, which keeps it for the next one. Only what changed is copied to the
  // window, unless the window is new or may have lost its pixels.
  void Present() override {
    SDL_Surface* window = SDL_GetWindowSurface(Handle());
    if (!window) return;
    if (frame_.Width() != window->w || frame_.Height() != window->h) frame_ = Bitmap(window->w, window->h);
    SoftSurface surface(frame_, drawn_);
    DrawStage(surface);
    const bool whole = std::exchange(stale_, false) || std::exchange(shown_, window) != window;
    std::vector<SDL_Rect> rects;
    if (whole) rects.push_back({0, 0, window->w, window->h});
    for (const PixelBox& box : whole ? std::vector<PixelBox>{} : surface.Changed()) {
      rects.push_back({box.left, box.top, box.right - box.left, box.bottom - box.top});
    }
    if (rects.empty()) return;
    for (const SDL_Rect& rect : rects) Copy(rect, *window);
    SDL_UpdateWindowSurfaceRects(Handle(), rects.data(), static_cast<int>(rects.size()));
  }

  void Invalidate() override { stale_ = true; }

 private:
  void Copy(const SDL_Rect& rect, const SDL_Surface& window) const {
    const Pixel* from = frame_.Row(rect.y) + rect.x;
    char* to = static_cast<char*>(window.pixels) + rect.y * window.pitch + rect.x * window.format->BytesPerPixel;
    const Uint32 format = window.format->format;
    if (format != SDL_PIXELFORMAT_RGB888 && format != SDL_PIXELFORMAT_ARGB8888) {
      SDL_ConvertPixels(rect.w, rect.h, SDL_PIXELFORMAT_ARGB8888, from, frame_.Width() * sizeof(Pixel), format, to,
                        window.pitch);
      return;
    }
    // The same bytes: the frame is opaque.
    for (int y = 0; y < rect.h; ++y)
      std::memcpy(to + y * window.pitch, from + y * frame_.Width(), rect.w * sizeof(Pixel));
  }

  Bitmap frame_;
  DrawnFrame drawn_;
  SDL_Surface* shown_ = nullptr;
  bool stale_ = true;
};

}  // namespace

std::unique_ptr<Screen> OpenSoftScreen(const char* title) {
  // Or SDL would pass the pixels through emulated OpenGL. Only X11 can do without.
  if (std::string_view(SDL_GetCurrentVideoDriver()) == "x11") SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  return std::make_unique<SoftScreen>(title);
}
