#pragma once

#include <array>

#include "audio/audio_controller.h"
#include "game/rescue/held_control.h"
#include "platform/render/sprite.h"

// The button that switches the siren off and on.
class AlarmBtnController : public HeldControl {
 public:
  // On, on and pressed, off, off and pressed.
  std::array<Picture, 4> sprites;
  Ref<SoundSource> alarm;

  void Init();
  void ButtonDown() override;
  void ButtonUp() override;

 private:
  void OnWake() override { button_renderer = GetNode().Get<Sprite>(); }

  Ref<Sprite> button_renderer;
  // True while the siren is off.
  bool radio = false;
  Daxo::Audio::PlayingSound alarmSound;
};
