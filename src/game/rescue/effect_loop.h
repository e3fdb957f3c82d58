#pragma once

#include "audio/audio_controller.h"

// Loops the source's clip among the effects; the source itself stays silent.
inline Daxo::Audio::PlayingSound StartEffectLoop(const SoundSource& source) {
  return Daxo::AudioController::PlaySound(source.Clip(), Daxo::StreamGroup::FX, 1, /*loop=*/true);
}
