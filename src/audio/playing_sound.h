#pragma once

#include <functional>

#include "platform/core/handler.h"
#include "platform/sound/sound_source.h"

namespace Daxo::Audio {

class AudioStream;

// The handle of one sound. It is attached until that sound ends and harmless afterwards, also once the stream has
// moved on to another sound.
class PlayingSound {
 public:
  static const PlayingSound Empty;

  constexpr PlayingSound() = default;
  explicit PlayingSound(AudioStream& stream);

  bool IsPlaying() const { return Stream() != nullptr; }
  bool IsSequence() const;
  float TimeLeft() const;  // 0.1 when detached.
  operator float() const { return TimeLeft(); }
  operator bool() const = delete;  // The time left is never 0: ask IsPlaying.

  PlayingSound Volume(float volume) const;
  PlayingSound Pitch(float pitch) const;
  PlayingSound Loop(bool loop) const { return Loops(loop ? -1 : 0); }
  PlayingSound Loops(int repetitions) const;
  PlayingSound MixerGroup(MixBusRef mixer_group) const;
  // A sound that is stopped never completes. On a detached handle both callbacks run in the next frame.
  PlayingSound OnComplete(Action complete_action) const;
  PlayingSound OnStop(Action stop_action) const;

  void Stop() const;
  void Pause(bool paused) const;
  void Dispose() { stream_ = nullptr; }

  // `co_await sound.Await();` lasts until the sound has ended and new sounds may play.
  Routine Await() const { return WaitFor(*this); }

  bool Equals(const PlayingSound& other) const { return IsPlaying() && *this == other; }
  bool operator==(const PlayingSound& other) const { return Stream() == other.Stream(); }
  size_t GetHashCode() const { return std::hash<AudioStream*>()(Stream()); }

  bool allowWarnings = false;

 private:
  static Routine WaitFor(PlayingSound sound);
  AudioStream* Stream() const;
  AudioStream* CheckAllow() const;

  Ref<AudioStream> stream_;
  unsigned soundNumber_ = 0;
};

}  // namespace Daxo::Audio
