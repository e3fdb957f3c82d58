/*
 * Opens the desktop window and chooses what fills it. Screen::Open sets SDL's hints, starts video,
 * tries the graphics card and falls back on software drawing. The window is created hidden and
 * shown only once it has its icon.
 */
#include "platform/window/screen.h"

#include <SDL.h>

#include <stdexcept>

#include "platform/render/picture.h"
#include "platform/render/pixels/bitmap.h"
#include "platform/window/window_place.h"

namespace {

// Left alone, SDL would try displays that are not there, complain, and then settle for one that shows nothing.
std::string DriversWorthTrying() {
  // SDL tries the names in this order, so with both variables set it is X11, then Wayland, then
  // KMSDRM.
  return std::string(SDL_getenv("DISPLAY") ? "x11," : "") + (SDL_getenv("WAYLAND_DISPLAY") ? "wayland," : "") +
         "KMSDRM";
}

void SetIcon(SDL_Window* window) {
  Picture icon = Picture::Named("common/app_icon").Copy();
  if (!icon) return;
  Bitmap& bitmap = icon.EditPixels();
  // Window icons take straight alpha. The edit is made on a copy, so the named picture keeps its
  // own pixels.
  for (Pixel& pixel : bitmap.Edit()) pixel = Straight(pixel);
  // The surface only borrows the bitmap's pixels, so the bitmap must outlive it. SDL keeps its own
  // copy for the icon.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(bitmap.EditRow(0), bitmap.Width(), bitmap.Height(), 32,
                                                            bitmap.Width() * sizeof(Pixel), SDL_PIXELFORMAT_ARGB8888);
  SDL_SetWindowIcon(window, surface);
  SDL_FreeSurface(surface);
}

// Hidden, and whole on a small display.
SDL_Window* OpenWindow(const char* title, unsigned flags) {
  SDL_Rect usable;
  const bool known = SDL_GetDisplayUsableBounds(0, &usable) == 0;
  const DesktopRect place =
      OpeningWindowPlace(known ? std::optional(DesktopRect{usable.x, usable.y, usable.w, usable.h}) : std::nullopt);
  return SDL_CreateWindow(title, known ? place.x : SDL_WINDOWPOS_CENTERED, known ? place.y : SDL_WINDOWPOS_CENTERED,
                          place.width, place.height, flags | SDL_WINDOW_RESIZABLE | SDL_WINDOW_HIDDEN);
}

}  // namespace

std::unique_ptr<Screen> Screen::Open(const char* title) {
  SDL_SetHint(SDL_HINT_VIDEODRIVER, DriversWorthTrying().c_str());
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // Otherwise SDL would report one touch twice, as a finger and as the mouse, and WindowInput
  // passes both on.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) throw std::runtime_error("there is no display to open a window on");
  std::unique_ptr<Screen> screen = OpenGpuScreen(title);
  if (!screen) screen = OpenSoftScreen(title);
  SetIcon(screen->Handle());
  SDL_ShowWindow(screen->Handle());
  return screen;
}

Screen::Screen(const char* title, unsigned flags) : window_(OpenWindow(title, flags)) {
  // The destructor does not run after this, so it never meets a null window.
  if (!window_) throw std::runtime_error(SDL_GetError());
  SDL_SetWindowMinimumSize(window_, kSmallestWindowWidth, kSmallestWindowHeight);
}

Screen::~Screen() { SDL_DestroyWindow(window_); }
