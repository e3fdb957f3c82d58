#pragma once

#include "audio/audio_controller.h"
#include "framework/core/bare_app.h"

// The framework, booted into an empty scene, with the sounds "a" (1 s), "b" (0.5 s) and "tune" (10 s).
class AudioTest : public BareApp {
 protected:
  using Audio = Daxo::AudioController;
  using PlayingSound = Daxo::Audio::PlayingSound;
  using enum Daxo::StreamGroup;

  AudioTest() {
    // The framework's own mix, not the game's.
    SetProject("audio_groups", nullptr);
    SetSound("Sounds/NonLanguage/a", 1);
    SetSound("Sounds/NonLanguage/b", 0.5f);
    SetSound("Sounds/NonLanguage/tune", 10);
    Boot();
    journal.Take();
  }

  void Reboot() {
    Relaunch();
    Boot();
    journal.Take();
  }

  std::vector<std::string> Heard() const { return journal.Texts("sound"); }

  // The pooled sources of a group such as "FX".
  static std::vector<SoundSource*> Sources(const std::string& group) {
    return Stage::Persistent().Find("[" + group + "]")->AllBelow<SoundSource>();
  }

  double SecondsUntilEnd(const PlayingSound& sound) {
    int frames = 0;
    for (; sound.IsPlaying() && frames < 6000; ++frames) Step();
    return frames * kFrameSeconds;
  }

  int completions = 0;
  Action complete = [this] { ++completions; };
};
