/*
 * Takes a picture from Wiping through Fading to Faded. A held finger leaves a hole position in
 * mask cells, which is cut after rendering; once enough cells are touched, the rest fades over a
 * second and the subclass reports it.
 */
#include "game/service/carwash/wipe_mask.h"

#include "platform/scene/clock.h"

namespace {

// How much of the picture the eraser leaves, at a distance from its centre given as a share of its radius.
std::uint8_t LeftByEraser(float distance) {
  constexpr float kHardCore = 0.65f;
  // Nothing is left up to 0.65 of the radius; at 0.825 the edge is 0.5 and half the alpha stays.
  const float edge = Clamp01((distance - kHardCore) / (1 - kHardCore));
  return static_cast<std::uint8_t>(AlphaMask::kShown * edge * edge * (3 - 2 * edge));
}

}  // namespace

void WipeMask::Init() {
  Sprite& sprite = DustRenderer();
  screen_rect = sprite.WorldBounds();
  sprite.color.a = 1;
  sprite.mask = render_texture;
  render_texture->SetAll(AlphaMask::kShown);
  newHolePosition.reset();
  state_ = State::Wiping;
}

void WipeMask::Release() {
  // Idle also stops a fade under way, so no report follows.
  state_ = State::Idle;
  // Gives back the full-size copy of the picture that a mask keeps.
  *render_texture = AlphaMask(width, height);
}

void WipeMask::ShowImage() {
  state_ = State::Fading;
  cur_time = 0;
}

void WipeMask::OnClick(const Gesture& gesture) {
  // Cleared first, so that a finger off the picture or a mask not being wiped cuts nothing.
  newHolePosition.reset();
  const Camera* camera = cameraMask ? cameraMask.Get() : Camera::Main();
  if (state_ != State::Wiping || !IsWiping() || !camera) return;
  const Vec2 point = camera->ScreenToWorld(gesture.position);
  if (!screen_rect.Contains(point)) return;
  const Vec2 offset = point - screen_rect.min;
  // One unit into a picture 4 units wide is cell 27.5 of 110.
  newHolePosition = Vec2{offset.x * width / screen_rect.Size().x, offset.y * height / screen_rect.Size().y};
}

void WipeMask::OnAfterRender() {
  if (state_ != State::Wiping || !newHolePosition) return;
  if (CleaningPercent(CutHole(*newHolePosition)) >= percent_to_show) ShowImage();
}

void WipeMask::OnFrame() {
  if (state_ != State::Fading) return;
  cur_time += Clock::Delta();
  DustRenderer().color.a = 1 - Clamp01(cur_time / showing_time);
  if (cur_time < showing_time) return;
  // Set before the report, so listeners already find the image shown.
  state_ = State::Faded;
  ReportCleaned();
}

const AlphaMask& WipeMask::CutHole(Vec2 imageLocalPosition) {
  const Rect stamp = Rect::Around(imageLocalPosition, eraserSize);
  for (int y = static_cast<int>(stamp.min.y); y < stamp.max.y; ++y) {
    for (int x = static_cast<int>(stamp.min.x); x < stamp.max.x; ++x) {
      const Vec2 offset = Vec2{x + 0.5f, y + 0.5f} - imageLocalPosition;
      // The eraser size is a full width, hence the 2: at a width of 20, a point 10 cells away is
      // at distance 1.
      const float distance = 2 * Vec2{offset.x / eraserSize.x, offset.y / eraserSize.y}.Length();
      // Keeping the lower value stops a soft edge from restoring cells already rubbed out.
      render_texture->Set(x, y, std::min(render_texture->At(x, y), LeftByEraser(distance)));
    }
  }
  return *render_texture;
}

float WipeMask::CleaningPercent(const AlphaMask& texture) {
  int touched = 0;
  for (int y = 0; y < texture.Height(); ++y) {
    // A faintly rubbed cell counts in full; a threshold of 0.36 needs 4356 of the 12100 cells.
    for (int x = 0; x < texture.Width(); ++x) touched += texture.At(x, y) != AlphaMask::kShown;
  }
  return static_cast<float>(touched) / static_cast<float>(texture.Width() * texture.Height());
}
