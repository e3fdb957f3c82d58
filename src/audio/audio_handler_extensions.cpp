/*
 * Forwards each of the game's setters to the AudioHandler that this object is the base of,
 * returning that request so that calls chain.
 */
#include "audio/audio_handler_extensions.h"

#include "audio/audio_controller_base.h"

namespace Daxo {

using Audio::AudioHandler;

Audio::AudioStreamContainer* AudioHandlerExtensions::Container(StreamGroup type) {
  return Audio::AudioControllerBase::GetGroup(static_cast<int>(type));
}

// The downcast holds only for the base part of an AudioHandler, which is why the default
// constructor is private to that class.
AudioHandler& AudioHandlerExtensions::Request() { return static_cast<AudioHandler&>(*this); }

// The cast to int picks AudioHandler's own overload; passing the enum would call this method again
// without end.
AudioHandler& AudioHandlerExtensions::Group(StreamGroup group) { return Request().Group(static_cast<int>(group)); }
AudioHandler& AudioHandlerExtensions::SetVolume(float volume) { return Request().Volume(volume); }
AudioHandler& AudioHandlerExtensions::SetLoop(bool loop) { return Request().Loop(loop); }
AudioHandler& AudioHandlerExtensions::SetPitch(float pitch) { return Request().Pitch(pitch); }
AudioHandler& AudioHandlerExtensions::SetIgnorePause(bool ignore_pause) { return Request().IgnorePause(ignore_pause); }

AudioHandler& AudioHandlerExtensions::SetIntervals(std::vector<float> intervals) {
  return Request().Intervals(std::move(intervals));
}

AudioHandler& AudioHandlerExtensions::SetMixerGroup(MixBusRef mixer_group) {
  return Request().MixerGroup(std::move(mixer_group));
}

}  // namespace Daxo
