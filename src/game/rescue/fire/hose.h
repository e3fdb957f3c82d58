#pragma once

#include <vector>

#include "audio/audio_controller.h"
#include "game/rescue/held_control.h"
#include "platform/motion/particles.h"

// The hose, which follows the finger and sprays while it is held.
class Hose : public HeldControl {
 public:
  // The point of the hose that stays under the finger.
  Ref<Node> hoseTransform;
  Ref<Node> pointWater;
  std::vector<Ref<Particles>> waterFX;
  Ref<SoundSource> water;

  void Init();
  void EnableWater(bool value);
  // Locks the hose until the next Init.
  void StopWater();
  void ButtonDown() override;
  void ButtonUp() override;

  bool IsActive() const { return isActive; }
  Node& PointWater() const { return *pointWater; }

  bool OnTouchUp(Vec2 point) override;
  bool OnTouchMove(Vec2 point) override;

 private:
  void OnEnabled() override;
  void OnDisabled() override;
  void OnFrame() override;
  void PauseShow() { isDeActive = true; }
  void OnClose() { isDeActive = false; }
  void MoveTo(Vec2 point);

  Daxo::Audio::PlayingSound waterClip;
};
