/*
 * Moves a hint finger and switches its picture together with the touch handler and collider of
 * what it points at. The touch state pulses by a tween begun in OnEnabled, while the two sliding
 * states move the finger every frame, even with the picture off. Switch and SetStartPosition call
 * Prepare themselves, because they can run before the component wakes.
 */
#include "game/service/tireservice/hints/finger_swipe.h"

#include "platform/input/collider.h"
#include "platform/motion/tweens.h"
#include "platform/scene/clock.h"

namespace {
constexpr Vec2 kPulseGrowth{0.2f, 0.2f};
constexpr float kPulseSeconds = 0.5f;
}  // namespace

// Only once, so that a hint switched on while it was hidden is still on when it wakes.
void FingerSwipe::Prepare() {
  if (std::exchange(prepared_, true)) return;
  if (!finger) finger = GetNode().Children().at(0);
  if (!image) image = finger->Get<Sprite>();
  image->SetEnabled(false);
  startFingerScale = finger->Scale();
}

void FingerSwipe::OnEnabled() {
  if (state != State::touch) return;
  if (targetPositionTouch) finger->SetPosition(targetPositionTouch->Position());
  // The scale is put back first, since a killed pulse can leave the finger partly grown and the
  // next one would start from there.
  pulse_ = Tweens::Scale(finger->SetScale(startFingerScale), startFingerScale + kPulseGrowth, kPulseSeconds).Yoyo();
}

void FingerSwipe::OnFrame() {
  if (state == State::touch) return;
  const Vec3 goal = (moveToTarget ? targetPositionSwipe : startPosition)->Position();
  if (!Near(finger->Position(), goal)) {
    finger->SetPosition(Approach(finger->Position(), goal, speed * Clock::Delta()));
  } else if (state == State::swipe) {
    // Jumps back and leaves moveToTarget alone, so the next slide heads for the target again;
    // swipe_2 turns round instead.
    finger->SetPosition(startPosition->Position());
  } else {
    moveToTarget = !moveToTarget;
  }
}

void FingerSwipe::On() {
  Switch(true);
  if (targetPositionTouch) finger->SetPosition(targetPositionTouch->Position());
}

void FingerSwipe::Off() {
  Switch(false);
  if (state == State::swipe) finger->SetPosition(startPosition->Position());
}

void FingerSwipe::Switch(bool on) {
  Prepare();
  image->SetEnabled(on);
  // A hint without a handler is only a picture, and a handler's node may also lack a collider.
  if (!touchHandler) return;
  touchHandler->SetEnabled(on);
  if (auto* area = touchHandler->GetNode().Get<Collider>()) area->SetEnabled(on);
}

void FingerSwipe::SetStartPosition(Node& position) {
  Prepare();
  startPosition = position;
  finger->SetPosition(position.Position());
}

bool FingerSwipe::FingerState() const {
  // Being switched on is not enough: one and the same camera must see the finger's node and have
  // its bounds in view.
  if (!image || !image->IsRunning()) return false;
  return std::ranges::any_of(Camera::All(), [this](const Camera* camera) {
    return camera->Sees(image->GetNode()) && camera->View().Overlaps(image->WorldBounds());
  });
}
