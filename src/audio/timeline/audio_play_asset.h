#pragma once

#include "audio/audio_handler.h"
#include "platform/timeline/timeline.h"

namespace Daxo::Playables {

// Starts a request when the timeline reaches its clip, and stops the sound when it leaves. A copy shares the request.
class AudioPlayBehaviour final : public TimelineBehaviour {
 public:
  void OnEnter(bool reallyPlaying) override;
  void BeforeFrame(float weight) override;
  void OnLeave() override;

  std::shared_ptr<Audio::AudioHandler> stream = std::make_shared<Audio::AudioHandler>();
  Audio::PlayingSound playing;
};

// A timeline clip that plays through the audio groups.
class AudioPlayAsset : public TimelineAsset {
 public:
  static double CalculateDuration(const SoundClip& clip);
  static double CalculatePitch(const SoundClip& clip, double required_duration);

  std::unique_ptr<TimelineBehaviour> Prepare(bool realTime) final;
  double Duration() const final;
  int Capabilities() const final;
  virtual std::string ToString() const = 0;

  AudioPlayBehaviour audio;
  double total_duration = 0;

 protected:
  // Gives the clip to play, if any, and sets total_duration for it.
  virtual ClipRef PrepareClip() = 0;
};

}  // namespace Daxo::Playables
