/*
 * Paints into a copy of the sprite's picture and tells when enough is covered. CreateNewTexture
 * makes the copy and counts the pixels to cover, and it must come before StartPainting, which
 * picks the pixel test and lets touches in. Held gestures, or MouseDragExtarnal under external
 * management, then go through ChangeTexture, which maps the screen point to a pixel, to
 * PaintAround, and reaching the target ends in Finish.
 */
#include "game/shell/aids/painting_texture.h"

#include "platform/input/input.h"
#include "platform/motion/tweens.h"
#include "platform/render/camera.h"

namespace {

bool Differs(Color pixel, Color paint) { return pixel != paint; }
bool VisiblyDiffers(Color pixel, Color paint) { return pixel.a > 0 && pixel != paint; }

// A picture keeps eight bits a channel, so a painted pixel reads back as this and not as the colour itself.
Color AsStored(Color color) { return Picture::Blank(1, 1, color).PixelAt(0, 0); }

int PixelOf(float point, float from, float to, int pixels, float shift) {
  // With 100 pixels across world 0 to 10, a point at 5 gives 50, then pixel 49 before the shift.
  const float exact = static_cast<float>(pixels) / (to - from) * (point - from);
  return static_cast<int>(std::lrint(exact)) - 1 + static_cast<int>(shift);
}

}  // namespace

void PaintingTexture::OnWake() {
  m_SpriteRenderer = GetNode().Get<Sprite>();
  Gestures::Held() += {this, &PaintingTexture::OnHeld};
}

void PaintingTexture::CreateNewTexture() {
  original_ = m_SpriteRenderer->picture;
  texture = m_SpriteRenderer->picture = original_.Copy();
  paint_ = AsStored(paintColor);
  currentResultPixels = countResultPixels = 0;
  for (int y = 0; y < texture.PixelHeight(); ++y) {
    for (int x = 0; x < texture.PixelWidth(); ++x) countResultPixels += VisiblyDiffers(texture.PixelAt(x, y), paint_);
  }
}

void PaintingTexture::StartPainting() {
  paint_ = AsStored(paintColor);
  // A clear brush skips pixels that are already transparent, whatever colour they hold.
  algorithmChekColorOfPixel = paintColor.a == 0 ? &VisiblyDiffers : &Differs;
  // Measured once, so the sprite must keep its place and size while it is being painted.
  worldBox_ = m_SpriteRenderer->WorldBounds();
  painting = true;
}

void PaintingTexture::OnHeld(const Gesture& gesture) {
  if (IsRunning() && !externalManagement && gesture.Picked(GetNode())) ChangeTexture(gesture.position);
}

void PaintingTexture::MouseDragExtarnal() {
  if (externalManagement) ChangeTexture(Input::Pointer());
}

void PaintingTexture::ChangeTexture(Vec2 screenPoint) {
  if (!painting || pause) return;
  const Vec2 point = Camera::Main()->ScreenToWorld(screenPoint);
  const int x = PixelOf(point.x, worldBox_.min.x, worldBox_.max.x, texture.PixelWidth(), offset.x);
  const int y = PixelOf(point.y, worldBox_.min.y, worldBox_.max.y, texture.PixelHeight(), offset.y);
  if (x >= 0 && y >= 0 && x < texture.PixelWidth() && y < texture.PixelHeight()) PaintAround(x, y);
}

void PaintingTexture::PaintAround(int x, int y) {
  const auto count = static_cast<float>(countResultPixels);
  // With 1000 pixels to cover and a percent of 0.1, 900 are enough.
  const float enough = count - percent * count;
  const int finishX = std::min(x + radius, texture.PixelWidth());
  const int finishY = std::min(y + radius, texture.PixelHeight());
  for (int px = std::max(0, x - radius); px < finishX; ++px) {
    for (int py = std::max(0, y - radius); py < finishY; ++py) {
      if ((px - x) * (px - x) + (py - y) * (py - y) > radius * radius) continue;
      // A pixel already painted is skipped, so going over it again does not count twice.
      if (!algorithmChekColorOfPixel(texture.PixelAt(px, py), paint_)) continue;
      texture.SetPixel(px, py, paintColor);
      // Pixels transparent in the original may take paint but were never in the total.
      if (original_.PixelAt(px, py).a > 0) ++currentResultPixels;
      if (enough <= static_cast<float>(currentResultPixels)) return Finish();
    }
  }
}

void PaintingTexture::Finish() {
  painting = false;
  PaintingOverEvent(*this);
  Tweens::Fade(*m_SpriteRenderer, 0, timeFade > 0 ? timeFade : 0.5f);
}
