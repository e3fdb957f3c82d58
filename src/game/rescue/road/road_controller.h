#pragma once

#include "audio/audio_controller.h"

// Explains the drive, once in each run of the game.
class RoadController : public Component {
  void OnFirstFrame() override { Daxo::AudioController::PlaySound("qz-19", Daxo::StreamGroup::VOICE); }
};
