#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "audio/audio_handler.h"
#include "framework/basement/events/safe_event.h"

namespace Daxo::Audio {

class AudioSequenceStream;

// Drives one source of an audio group through one sound after another. Its routines share in owning it, because a
// stream on a caller's source leaves the group in the middle of stopping.
class AudioStream : public Tracked, public std::enable_shared_from_this<AudioStream> {
 public:
  static constexpr float kIdleTimeLeft = 0.1f;

  // Makes a stream and adds it to the group.
  static std::shared_ptr<AudioStream> Create(SoundSource& source, AudioStreamContainer& container);

  // False once the source has been destroyed.
  explicit operator bool() const { return static_cast<bool>(src); }
  SoundSource& Source() const { return *src; }
  bool IsAttachedTo(const Node& node) const { return src && &src->GetNode() == &node; }
  const AudioStreamContainer& Group() const { return container_; }

  PlayingSound Play(const AudioHandler& handler, bool firstOnly);
  void Pause(bool pause);
  void Stop();
  void Stop(float fade_duration);
  void CompleteStream();
  void StartSoundStopMonitor();

  bool IsPlaying() const { return playing_; }
  bool IsPaused() const { return paused_; }
  bool IsSequence() const { return sequence_playing != nullptr; }
  // Tells the stream's sounds apart.
  unsigned SoundNumber() const { return soundNumber_; }
  float GetTimeLeft() const;
  bool IsPlayingClip(std::string_view clip_name, bool searchInWholeSequence) const;
  std::string GetClipName() const;

  float OwnVolume() const { return volume_self; }
  void SetVolume(float volume);
  void SetSmoothVolume(float duration, float target, Action callback);
  float OwnPitch() const { return pitch_self; }
  void SetPitch(float pitch);
  void SetLoops(int repetitions);
  void SetOutputMixerGroup(MixBusRef mixer_group);

  bool FollowsTimeScale() const;
  // This frame's length for pauses and fades: real time for a sound that ignores the pause, else game time.
  float FrameTime() const;
  void LogClip(std::string_view msg, bool error = false) const;

  Event<> OnComplete;
  SafeEvent<> OnStop;

 private:
  AudioStream(SoundSource& source, AudioStreamContainer& container) : src(source), container_(container) {}

  void PlaySingle(const AudioHandler& handler);
  void PlaySequence(const AudioHandler& handler);
  static Routine CompleteAtEnd(std::shared_ptr<AudioStream> stream);
  static Routine Fade(std::shared_ptr<AudioStream> stream, float duration, float target, Action callback);

  Ref<SoundSource> src;
  AudioStreamContainer& container_;
  bool playing_ = false;
  bool paused_ = false;
  unsigned soundNumber_ = 0;
  float volume_self = 1;
  float pitch_self = 1;
  std::shared_ptr<AudioSequenceStream> sequence_playing;
  RoutineHandle sound_stop_monitor;
  RoutineHandle smooth_volume_change_action;
};

}  // namespace Daxo::Audio
