#pragma once

#include <vector>

#include "audio/stream_group.h"
#include "platform/sound/sound_source.h"

namespace Daxo {

namespace Audio {
class AudioHandler;
class AudioStreamContainer;
}  // namespace Audio

// The game's own setters for a play request. The request derives from this, so that they chain with the others.
class AudioHandlerExtensions {
 public:
  // Null, with a log line, when the settings have no such group.
  static Audio::AudioStreamContainer* Container(StreamGroup type);

  Audio::AudioHandler& Group(StreamGroup group = StreamGroup::FX);
  Audio::AudioHandler& SetGroup(StreamGroup group = StreamGroup::FX) { return Group(group); }
  Audio::AudioHandler& SetVolume(float volume = 1);
  Audio::AudioHandler& SetLoop(bool loop = false);
  Audio::AudioHandler& SetPitch(float pitch = 1);
  Audio::AudioHandler& SetIgnorePause(bool ignore_pause = false);
  Audio::AudioHandler& SetIntervals(std::vector<float> intervals);
  Audio::AudioHandler& SetMixerGroup(MixBusRef mixer_group);

 private:
  friend class Audio::AudioHandler;
  AudioHandlerExtensions() = default;
  Audio::AudioHandler& Request();
};

}  // namespace Daxo
