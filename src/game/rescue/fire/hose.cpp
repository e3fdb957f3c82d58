/*
 * Moves and sprays the fire hose. The press state comes from the held control; the sound loop and
 * the jets follow it, and while the hose is pressed each frame carries it to the finger.
 */
#include "game/rescue/fire/hose.h"

#include "game/rescue/effect_loop.h"
#include "game/rescue/fire/fire_location.h"
#include "game/shell/input/input_manager.h"

namespace {

constexpr Vec3 kRestPosition{9.1f, -1, -5};

}  // namespace

void Hose::Init() {
  GetNode().Show().SetPosition(kRestPosition);
  dwn = isActive = isDeActive = false;
  EnableWater(false);
}

void Hose::EnableWater(bool value) {
  for (const auto& jet : waterFX) jet->emitting = value;
}

void Hose::StopWater() {
  waterClip.Stop();
  EnableWater(false);
  isDeActive = true;
}

void Hose::ButtonDown() {
  // Only the first press starts the loop, so a repeated call cannot start a second one over it.
  if (!dwn) {
    waterClip = StartEffectLoop(*water);
    EnableWater(true);
  }
  HeldControl::ButtonDown();
}

void Hose::ButtonUp() {
  HeldControl::ButtonUp();
  EnableWater(false);
  waterClip.Stop();
}

bool Hose::OnTouchUp(Vec2 point) {
  if (!focus) return true;
  DropFocus();
  FireLocation::Instance->Hide();
  // A quick finger lifts ahead of the hose, which would then be left running.
  if (dwn) MoveTo(point);
  // Tested after the move above, so a held hose is judged at its new place rather than where the
  // last frame left it.
  if (Covers(point)) ButtonUp();
  return true;
}

bool Hose::OnTouchMove(Vec2 point) {
  if (focus && Covers(point)) FireLocation::Instance->Hide();
  return true;
}

void Hose::OnFrame() {
  if (dwn) MoveTo(InputManager::Instance->GetTouchPosition());
}

void Hose::MoveTo(Vec2 point) {
  // The offset from node to grip is taken afresh on each call. With the node at (1, 1) and the
  // grip at (3, 2) it is (2, 1), so a finger at (5, 5) puts the node at (3, 4).
  const Vec2 grip = (hoseTransform->Position() - GetNode().Position()).XY();
  GetNode().SetPosition({point - grip, kRestPosition.z});
}

void Hose::OnEnabled() {
  PauseModule::OnShow() += {this, &Hose::PauseShow};
  PauseModule::OnClose() += {this, &Hose::OnClose};
}

void Hose::OnDisabled() {
  PauseModule::OnShow().RemoveAllOf(*this);
  PauseModule::OnClose().RemoveAllOf(*this);
}
