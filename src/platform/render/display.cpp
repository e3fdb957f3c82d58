/*
 * Holds the size of the screen for this launch and tells listeners when it changes. RequestSize
 * only asks the back end, if there is one, and the size read here stays the same until SetSize is
 * called. Screenshot needs no back end, since it draws the stage into a picture of its own.
 */
#include "platform/render/display.h"

#include "platform/core/per_launch.h"
#include "platform/render/camera.h"
#include "platform/render/draw_stage.h"
#include "platform/render/drawable.h"
#include "platform/render/picture_library.h"
#include "platform/render/pixels/soft_surface.h"
#include "platform/scene/node.h"

namespace Display {
namespace {

struct State {
  int width = kUsualWidth;
  int height = kUsualHeight;
  DisplayBackend* backend = nullptr;
  Event<> resized;
};

}  // namespace

int Width() { return PerLaunch<State>().width; }
int Height() { return PerLaunch<State>().height; }
Vec2 Size() { return Vec2(Width(), Height()); }
float Aspect() { return Size().x / Size().y; }

Event<>& Resized() { return PerLaunch<State>().resized; }

void RequestSize(int width, int height) {
  DisplayBackend* backend = PerLaunch<State>().backend;
  // With no back end nobody would answer the request, so the new size holds at once.
  backend ? backend->RequestSize(width, height) : SetSize(width, height);
}

Picture Screenshot(int magnification) {
  magnification = std::max(magnification, 1);
  Picture shot = Picture::Blank(Width() * magnification, Height() * magnification);
  SoftSurface surface(shot.EditPixels());
  DrawStage(surface);
  return shot;
}

void Preload(const Node& screen) {
  if (!PerLaunch<State>().backend) return;
  std::vector<Picture> pictures;
  for (const Drawable* drawable : screen.AllBelow<Drawable>()) drawable->ListPictures(pictures);
  const Camera* camera = Camera::Main();
  // The y scale of the camera is its screen pixels per world unit, 72 for a view 10 units high on
  // 720 pixels.
  PerLaunch<PictureLibrary>().Preload(pictures, camera ? camera->WorldToScreen().yAxis.y : Picture::kPixelsPerUnit);
}

void Use(DisplayBackend* backend) { PerLaunch<State>().backend = backend; }

void SetSize(int width, int height) {
  State& state = PerLaunch<State>();
  if (width <= 0 || height <= 0 || (width == state.width && height == state.height)) return;
  state.width = width;
  state.height = height;
  // Raised only after both sides are stored, so that a listener reads the new size.
  state.resized.RaiseGuarded();
}

}  // namespace Display
