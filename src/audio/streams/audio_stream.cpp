/*
 * Runs one sound at a time on an audio source, as a single clip or as a sequence. Play sets the
 * source up from a request and starts either a single clip, usually with a monitor that waits for
 * its end, or the sequence routine; both finish through CompleteStream, which calls Stop. Stop
 * ends the routines, clears the state and takes a stream that is not pooled out of its group. The
 * stream keeps its own volume and pitch apart from what the source gets, so the group's multiplier
 * and the time scale can be applied afresh.
 */
#include "audio/streams/audio_stream.h"

#include <cmath>
#include <utility>

#include "audio/audio_controller_base.h"
#include "audio/streams/audio_sequence_stream.h"
#include "audio/streams/wait_for_end_audio.h"
#include "framework/basement/events/coroutine_handler.h"
#include "framework/basement/utils/utils.h"
#include "platform/scene/clock.h"
#include "platform/storage/text.h"

namespace Daxo::Audio {

std::shared_ptr<AudioStream> AudioStream::Create(SoundSource& source, AudioStreamContainer& container) {
  const std::shared_ptr<AudioStream> stream(new AudioStream(source, container));
  source.playWhenEnabled = false;
  container.BindStream(stream);
  return stream;
}

PlayingSound AudioStream::Play(const AudioHandler& handler, bool firstOnly) {
  if (!src) LogClip("Play is called without a source", true);
  if (!src || handler.audio_clips.empty() || (firstOnly && !handler.audio_clips.front())) {
    // Stop does nothing on a stream that is not playing, so one outside the pool has to leave the
    // group here.
    if (!container_.IsPooled(*this)) container_.UnbindStream(shared_from_this());
    return PlayingSound::Empty;
  }
  OnComplete = handler.complete_action;
  OnStop.Clear();
  // Set before the pitch, because SetPitch asks the source whether it ignores the pause.
  src->SetIgnoreListenerPause(handler.ignore_pause);
  src->SetBus(handler.mixer_group);
  src->SetMuted(container_.IsMuted());
  SetPitch(handler.pitch);
  SetVolume(handler.volume);
  playing_ = true;
  paused_ = false;
  // The new number detaches handles to earlier sounds; the handle made below needs it and playing_
  // set first.
  ++soundNumber_;
  firstOnly ? PlaySingle(handler) : PlaySequence(handler);
  return PlayingSound(*this);
}

void AudioStream::PlaySingle(const AudioHandler& handler) {
  const ClipRef& clip = handler.audio_clips.front();
  src->SetLoop(handler.loop);
  src->SetClip(clip);
  // A start beyond the end wraps around: 7 seconds into a 3-second clip starts at 1.
  if (handler.start_time > 0 && clip->Length() > 0) src->SetPosition(std::fmod(handler.start_time, clip->Length()));
  src->Play();
  if (!handler.loop && handler.managed_call_stop) StartSoundStopMonitor();
  LogClip("Play");
}

void AudioStream::PlaySequence(const AudioHandler& handler) {
  src->SetLoop(false);
  src->Stop();
  sequence_playing = AudioSequenceStream::Start(handler, shared_from_this());
  std::vector<std::string> names;
  for (const ClipRef& clip : handler.audio_clips) names.push_back(clip ? clip->Name() : "");
  AudioControllerBase::LogMessage("Playing sequence " + Utils::ConvertToString(names));
}

void AudioStream::Pause(bool pause) {
  if (!src) return LogClip("Pause is called without a source", true);
  if (!playing_) return LogClip("Pause is called on non-playing AudioStream", true);
  paused_ = pause;
  src->SetPaused(pause);
}

void AudioStream::Stop() {
  if (!playing_) return;
  // Unbinding may drop the group's hold on the stream, so this reference keeps it alive to the
  // end.
  const auto self = shared_from_this();
  smooth_volume_change_action.Stop();
  sound_stop_monitor.Stop();
  if (const auto sequence = std::exchange(sequence_playing, nullptr)) sequence->Stop();
  if (!container_.IsPooled(*this)) container_.UnbindStream(self);
  playing_ = false;
  paused_ = false;
  OnComplete = {};
  LogClip(src ? "Stopped" : "Stop is called without a source");
  if (src) src->SetClip(nullptr);
  // Last, because a callback may start the next sound here and its state must not be cleared.
  OnStop.InvokeAndClear();
}

void AudioStream::Stop(float fade_duration) {
  if (!playing_) return;
  // The fade may not outlast the sound: 2 seconds with 0.5 left become 0.5. A looping source has
  // no such end.
  if (!src || !src->Loops()) fade_duration = std::min(fade_duration, GetTimeLeft());
  SetSmoothVolume(fade_duration, 0, {this, [this] { Stop(); }});
}

void AudioStream::CompleteStream() {
  if (!playing_) return;
  const auto self = shared_from_this();
  // Taken first: a stop callback may start the next sound on this very stream.
  const Event<> complete = std::exchange(OnComplete, {});
  Stop();
  LogClip("Completed");
  Utils::Try("Audio On Complete", complete);
}

void AudioStream::StartSoundStopMonitor() {
  if (!sound_stop_monitor.IsRunning()) sound_stop_monitor = CoroutineHandler::Start(CompleteAtEnd(shared_from_this()));
}

Routine AudioStream::CompleteAtEnd(std::shared_ptr<AudioStream> stream) {
  co_await WaitForEndAudio(stream.get());
  stream->CompleteStream();
}

float AudioStream::GetTimeLeft() const {
  // A sequence gives its full length, however far it has played.
  if (playing_ && IsSequence()) return sequence_playing->length;
  if (!playing_ || !src || !src->Clip()) return kIdleTimeLeft;
  // At position 4 of a 10-second clip with pitch 2, this gives 3 seconds.
  return (src->Clip()->Length() - src->Position()) / std::abs(pitch_self);
}

bool AudioStream::IsPlayingClip(std::string_view clip_name, bool searchInWholeSequence) const {
  const auto isNamed = [&](const ClipRef& clip) { return clip && Strings::EqualIgnoringCase(clip->Name(), clip_name); };
  if (!playing_) return false;
  if (searchInWholeSequence && IsSequence()) return std::ranges::any_of(sequence_playing->clips, isNamed);
  return src && isNamed(src->Clip());
}

std::string AudioStream::GetClipName() const { return src && src->Clip() ? src->Clip()->Name() : ""; }

void AudioStream::SetVolume(float volume) {
  volume_self = volume;
  // An own volume of 0.5 under a multiplier of 0.8 reaches the source as 0.4.
  if (src) src->SetVolume(container_.VolumeMultiplierForStreams() * volume);
}

void AudioStream::SetSmoothVolume(float duration, float target, Action callback) {
  // A fade that is replaced never runs its callback; with nothing to fade, the new callback runs
  // at once.
  smooth_volume_change_action.Stop();
  if (duration > 0 && volume_self != Clamp01(target)) {
    smooth_volume_change_action =
        CoroutineHandler::Start(Fade(shared_from_this(), duration, Clamp01(target), callback));
    return;
  }
  if (duration <= 0) SetVolume(target);
  callback();
}

Routine AudioStream::Fade(std::shared_ptr<AudioStream> stream, float duration, float target, Action callback) {
  const float rate = Utils::CalcMultiplier(stream->volume_self, target, duration);
  while (stream->volume_self != target) {
    stream->SetVolume(Approach(stream->volume_self, target, rate * stream->FrameTime()));
    co_await NextFrame();
  }
  // The callback may be Stop, which stops this routine too, so nothing may follow it.
  callback();
}

void AudioStream::SetPitch(float pitch) {
  pitch_self = pitch;
  // Only the source gets the scaled value, so applying the time scale each frame does not compound
  // it.
  if (src) src->SetPitch(FollowsTimeScale() ? pitch * Clock::Scale() : pitch);
}

void AudioStream::SetLoops(int repetitions) {
  // A looping clip would never end and would hold up its sequence.
  if (src) src->SetLoop(!IsSequence() && repetitions < 0);
  if (IsSequence()) {
    sequence_playing->repeats = repetitions;
  } else if (repetitions < 0) {
    sound_stop_monitor.Stop();
  } else {
    if (repetitions > 1) {
      LogClip(
          "Set repetitions not supported for started single play. Try set number of repetitions before Start playback.",
          true);
    }
    StartSoundStopMonitor();
  }
}

void AudioStream::SetOutputMixerGroup(MixBusRef mixer_group) {
  if (src) src->SetBus(std::move(mixer_group));
}

bool AudioStream::FollowsTimeScale() const {
  return container_.HandleTimeScale() && src && !src->IgnoresListenerPause();
}

float AudioStream::FrameTime() const {
  return src && src->IgnoresListenerPause() ? Clock::RealDelta() : Clock::Delta();
}

void AudioStream::LogClip(std::string_view msg, bool error) const {
  const std::string source = src ? src->GetNode().name : "source is missing";
  AudioControllerBase::LogMessage(fmt::format("{} [{}] {}", source, GetClipName(), msg), error);
}

}  // namespace Daxo::Audio
