#include "diagnostics/hidden_window/time_helper.h"

#include <fmt/core.h>

#include "audio/audio_controller.h"
#include "platform/input/input.h"
#include "platform/render/display.h"
#include "platform/scene/clock.h"

namespace Daxo {

void HiddenInformation::TimeHelper::OnEnabled() {
  const Vec2 screen = Display::Size();
  rect = {screen.x * 0.01f, screen.y * 0.5f, std::max(screen.x, screen.y) * 0.06243f,
          std::min(screen.x, screen.y) * 0.05973f};
  ui::Debug::Pass() += {this, &TimeHelper::Draw};
}

void HiddenInformation::TimeHelper::OnDisabled() { ui::Debug::Pass().RemoveAllOf(*this); }

void HiddenInformation::TimeHelper::OnFrame() {
  FollowFinger();
  if (Clock::RealNow() < nextUpdate || Clock::RealDelta() < 1e-6f) return;
  nextUpdate = Clock::RealNow() + 0.5f;
  fps = fmt::format("fps {}", static_cast<int>(1 / Clock::RealDelta()));
}

void HiddenInformation::TimeHelper::FollowFinger() {
  if (Input::AllFingers().empty()) return;
  const Finger& finger = Input::AllFingers().front();
  const Vec2 pointer{finger.position.x, Display::Size().y - finger.position.y};
  if (finger.state == Finger::State::Began) {
    const Vec2 corner{rect.x, rect.y};
    drag = Rect{corner, corner + Vec2{rect.width, rect.height}}.Contains(pointer);
    startTouch = corner - pointer;
  }
  if (finger.IsOver()) drag = false;
  if (!drag) return;
  rect.x = pointer.x + startTouch.x;
  rect.y = pointer.y + startTouch.y;
}

void HiddenInformation::TimeHelper::Draw() {
  const ui::Debug::Look look{.textSize = rect.height / 2};
  open = ui::Debug::Toggle(rect, open, fps, look);
  if (!open) return;
  const ui::Debug::Area slider{rect.x + rect.width * 1.1f, rect.y + rect.height * 0.5f, rect.width * 3, rect.height};
  const float halves = Clock::Scale() * 2;
  if (const float moved = ui::Debug::Slider(slider, halves, 0, 6); moved != halves) SetTimeScale(std::floor(moved) / 2);
  ui::Debug::Label({slider.x, rect.y - rect.height * 0.3f, slider.width, rect.height * 0.8f},
                   fmt::format("Scale x{}", Clock::Scale()), look);
}

void HiddenInformation::TimeHelper::SetTimeScale(float scale) {
  Clock::SetScale(scale);
  if (!std::exchange(firstChange, false)) return;
  for (const bool musicLike : {false, true}) {
    for (auto* group : AudioController::GetGroups(musicLike)) group->SetHandleTimeScale(true);
  }
}

}  // namespace Daxo
