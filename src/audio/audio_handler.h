#pragma once

#include <vector>

#include "audio/audio_handler_extensions.h"
#include "audio/playing_sound.h"
#include "platform/core/event.h"

namespace Daxo::Audio {

// A request to play one clip, or several in turn: `Play("Horn").Group(StreamGroup::VOICE).Volume(0.5f).Start()`.
class AudioHandler : public AudioHandlerExtensions {
 public:
  AudioHandler() = default;
  explicit AudioHandler(std::vector<ClipRef> clips) : audio_clips(std::move(clips)) {}

  // While the sound plays, these pass the change on to it.
  AudioHandler& Volume(float volume);
  AudioHandler& Loop(bool loop);
  AudioHandler& Pitch(float pitch);
  AudioHandler& OnComplete(Action complete_action);
  AudioHandler& MixerGroup(MixBusRef mixer_group);

  // While the sound plays, these are refused with a warning.
  using AudioHandlerExtensions::Group;
  AudioHandler& Group(int index);
  AudioHandler& IgnorePause(bool ignore_pause);
  AudioHandler& Intervals(std::vector<float> intervals);
  AudioHandler& AddIntervals(const std::vector<float>& intervals);
  AudioHandler& AllowDuplicate(bool duplicates_allowed);

  bool Loop() const { return loop; }
  AudioHandler& DisableWarning() { return *this; }
  bool isSoundStarted() const { return playingSound.IsPlaying(); }
  float CalculateFullLength() const;

  // On the caller's source, or else on a pooled one of the group.
  PlayingSound Start(SoundSource* source = nullptr);

  bool loop = false;
  float volume = 1;
  int stream_group_id = 0;
  bool duplicates_allowed = true;  // False joins the sound that is already playing the first clip.
  bool ignore_pause = false;
  bool managed_call_stop = true;  // Watch a single clip to its end and complete it.
  int repeats = 0;                // Passes of a sequence; negative is endless.
  float pitch = 1;
  float start_time = 0;
  std::vector<float> intervals;  // The pause before each clip; one more is the pause after the last.
  MixBusRef mixer_group;
  Event<> complete_action;
  std::vector<ClipRef> audio_clips;

 private:
  bool MayChange(const char* setting) const;
  Action TakeCompleteAction();
  PlayingSound Join(const PlayingSound& running);

  PlayingSound playingSound;
};

}  // namespace Daxo::Audio
