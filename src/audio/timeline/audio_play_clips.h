#pragma once

#include "audio/timeline/audio_play_asset.h"

namespace Daxo::Playables {

// A timeline clip that holds its sound.
class AudioPlayClip : public AudioPlayAsset {
 public:
  static constexpr char displayName[] = "Audio Clip";

  std::string ToString() const override { return clip ? "Clip: " + clip->Name() : displayName; }

  ClipRef clip;

 private:
  ClipRef PrepareClip() override;
};

// A timeline clip that names a localized sound, and can fit its pitch to the line's length in the standard language.
class AudioPlayName : public AudioPlayAsset {
 public:
  static constexpr char displayName[] = "Audio In Resources";

  static ClipRef GetClip(const std::string& clipName);
  std::string ToString() const override { return clipName.empty() ? displayName : "Res: " + clipName; }

  std::string clipName;
  double standard_duration = 0;
  bool allow_stretching = false;

 private:
  ClipRef PrepareClip() override;
  void Stretch(const SoundClip& clip);
};

}  // namespace Daxo::Playables

// The names under which older timelines know them.
namespace DaxoObsolete {

class AudioPlayClip : public Daxo::Playables::AudioPlayClip {};
class AudioPlayName : public Daxo::Playables::AudioPlayName {};

}  // namespace DaxoObsolete
