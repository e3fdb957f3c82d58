#pragma once

#include "audio/audio_controller.h"

// The noise of a running machine. Starting it again never doubles it.
class SoundLoop {
 public:
  explicit SoundLoop(const char* name) : name_(name) {}

  void Start() {
    Stop();
    playing_ = Daxo::AudioController::Play(name_).Loop(true).Start();
  }
  void Stop() const { playing_.Stop(); }

 private:
  std::string name_;
  Daxo::Audio::PlayingSound playing_;
};
