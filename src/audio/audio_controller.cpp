/*
 * Wraps the AudioHandler builder in single calls that play a clip, a named sound or a list of
 * either. Each PlaySound makes a request, gives it group, volume and loop through SetUp, and
 * starts it. Without a source of the caller's own the result is a PlayingSound; with one the call
 * goes through StartOn and returns a time. Volume and mute calls go to the stream groups instead.
 */
#include "audio/audio_controller.h"

namespace Daxo {
namespace {

using Audio::AudioHandler;
using Audio::PlayingSound;

// Takes the request by value and returns the configured one, so callers have to go on with the
// result.
AudioHandler SetUp(AudioHandler request, StreamGroup group, float volume, bool loop) {
  return request.Group(group).Volume(volume).Loop(loop);
}

AudioHandler Spaced(const AudioController::Names& names, float interval) {
  AudioHandler request = AudioController::Play(names);
  // Repeats the one interval for each name: 3 names and 0.5 give three values of 0.5. Zero or less
  // adds none. The call's result is dropped, so it has to change the request in place.
  if (interval > 0) request.AddIntervals(std::vector(names.size(), interval));
  return request;
}

float StartOn(SoundSource* source, AudioHandler request, float pitch, Action on_complete) {
  // Pitch and callback are set before Start, so they hold from the beginning. The time left is
  // read right after it, and is what the caller gets back.
  return request.Pitch(pitch).OnComplete(std::move(on_complete)).Start(source).TimeLeft();
}

}  // namespace

void AudioController::SetStreamsVolume(float volume, bool is_music) {
  // The flag chooses between the two volumes; the other one is left as it is.
  is_music ? SetMusicVolume(volume) : SetSoundsVolume(volume);
}

void AudioController::MuteStreams(StreamGroup group, bool param, bool save_settings) {
  GetGroup(group).Mute(param, save_settings);
}

bool AudioController::IsSoundPlaying(std::string_view snd_name, StreamGroup group) {
  return GetGroup(group).IsSoundPlaying(snd_name);
}

PlayingSound AudioController::PlaySound(const ClipRef& clip, StreamGroup group, float volume_override, bool loop) {
  return SetUp(Play(clip), group, volume_override, loop).Start();
}

PlayingSound AudioController::PlaySound(const std::string& snd_name, StreamGroup group, float volume_override,
                                        bool loop) {
  return SetUp(Play(snd_name), group, volume_override, loop).Start();
}

PlayingSound AudioController::PlaySound(const std::vector<ClipRef>& clips, StreamGroup group,
                                        std::vector<float> intervals, float volume_override, bool loop) {
  // The caller's list of intervals is passed on as it is, unlike in the overload for names, where
  // one value serves them all.
  return SetUp(Play(clips), group, volume_override, loop).Intervals(std::move(intervals)).Start();
}

PlayingSound AudioController::PlaySound(const Names& snd_name, StreamGroup group, float interval, float volume_override,
                                        bool loop) {
  return SetUp(Spaced(snd_name, interval), group, volume_override, loop).Start();
}

float AudioController::PlaySound(const ClipRef& clip, SoundSource* custom_src, StreamGroup group, float volume_override,
                                 bool loop, float pitch, Action on_complete) {
  return StartOn(custom_src, SetUp(Play(clip), group, volume_override, loop), pitch, std::move(on_complete));
}

float AudioController::PlaySound(const std::string& snd_name, SoundSource* custom_src, StreamGroup group,
                                 float volume_override, bool loop, float pitch, Action on_complete) {
  return StartOn(custom_src, SetUp(Play(snd_name), group, volume_override, loop), pitch, std::move(on_complete));
}

float AudioController::PlaySound(const std::vector<ClipRef>& clips, SoundSource* custom_src, StreamGroup group,
                                 std::vector<float> intervals, float volume_override, bool loop, float pitch,
                                 Action on_complete) {
  // The intervals go in first, since SetUp and StartOn know nothing of them.
  const AudioHandler request = Play(clips).Intervals(std::move(intervals));
  return StartOn(custom_src, SetUp(request, group, volume_override, loop), pitch, std::move(on_complete));
}

float AudioController::PlaySound(const Names& snd_name, SoundSource* custom_src, StreamGroup group, float interval,
                                 float volume_override, bool loop, float pitch, Action on_complete) {
  // Spaced has already turned the single interval into a list, so from here on the request is
  // treated like one for clips.
  const AudioHandler request = Spaced(snd_name, interval);
  return StartOn(custom_src, SetUp(request, group, volume_override, loop), pitch, std::move(on_complete));
}

}  // namespace Daxo
