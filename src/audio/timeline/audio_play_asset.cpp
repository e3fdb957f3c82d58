/*
 * Plays a request for as long as the timeline stays in its clip. Prepare fills the request with
 * the clip and hands it to a behaviour. Entering then starts the sound, each frame weights its
 * volume, and leaving stops it.
 */
#include "audio/timeline/audio_play_asset.h"

#include <utility>

namespace Daxo::Playables {

void AudioPlayBehaviour::OnEnter(bool reallyPlaying) {
  if (!reallyPlaying) return;
  // The timeline ends the sound, so no monitor needs to.
  stream->managed_call_stop = false;
  playing = stream->Start();
  // Frames may go on after the sound has ended, and calls on the detached handle are then
  // expected.
  playing.allowWarnings = false;
}

void AudioPlayBehaviour::BeforeFrame(float weight) {
  if (stream->volume > 0) playing.Volume(weight * stream->volume);
}

// The handle is emptied first, so leaving twice stops nothing more.
void AudioPlayBehaviour::OnLeave() { std::exchange(playing, {}).Stop(); }

double AudioPlayAsset::CalculateDuration(const SoundClip& clip) {
  // The cast keeps fractions: 33075 samples at 22050 a second give 1.5.
  return static_cast<double>(clip.Samples()) / clip.Frequency();
}

double AudioPlayAsset::CalculatePitch(const SoundClip& clip, double required_duration) {
  return CalculateDuration(clip) / required_duration;
}

std::unique_ptr<TimelineBehaviour> AudioPlayAsset::Prepare(bool realTime) {
  const ClipRef clip = PrepareClip();
  audio.stream->audio_clips = clip ? std::vector{clip} : std::vector<ClipRef>();
  audio.stream->IgnorePause(realTime);
  return clip ? std::make_unique<AudioPlayBehaviour>(audio) : nullptr;
}

double AudioPlayAsset::Duration() const {
  return audio.stream->audio_clips.empty() ? TimelineAsset::Duration() : total_duration;
}

int AudioPlayAsset::Capabilities() const {
  return kClipIn | kSpeed | kBlending | (audio.stream->Loop() ? kLooping : 0);
}

}  // namespace Daxo::Playables
