/*
 * Forwards calls on a sound's handle to its stream for as long as that sound lasts. The setters
 * first check that the handle is still attached, and return a copy of it so that calls can be
 * chained. Once it is detached, they change nothing and callbacks are put off to the next frame.
 */
#include "audio/playing_sound.h"

#include "audio/audio_controller_base.h"
#include "audio/streams/audio_stream.h"
#include "framework/basement/events/next_frame_call.h"

namespace Daxo::Audio {

constinit const PlayingSound PlayingSound::Empty;

// A stream that is not playing gives a detached handle with warnings off.
PlayingSound::PlayingSound(AudioStream& stream)
    : allowWarnings(stream.IsPlaying()),
      stream_(stream.IsPlaying() ? &stream : nullptr),
      soundNumber_(stream.SoundNumber()) {}

// A stream is reused, so the number must match too: a handle to sound 4 detaches when the stream
// starts sound 5.
AudioStream* PlayingSound::Stream() const {
  return stream_ && stream_->IsPlaying() && stream_->SoundNumber() == soundNumber_ ? stream_.Get() : nullptr;
}

AudioStream* PlayingSound::CheckAllow() const {
  AudioStream* stream = Stream();
  if (!stream && allowWarnings) {
    AudioControllerBase::LogMessage("Can not access the stream because it is already completed!");
  }
  return stream;
}

bool PlayingSound::IsSequence() const { return IsPlaying() && stream_->IsSequence(); }

float PlayingSound::TimeLeft() const { return CheckAllow() ? stream_->GetTimeLeft() : AudioStream::kIdleTimeLeft; }

PlayingSound PlayingSound::Volume(float volume) const {
  // A negative volume stands for full volume.
  if (CheckAllow()) stream_->SetVolume(volume < 0 ? 1 : volume);
  return *this;
}

PlayingSound PlayingSound::Pitch(float pitch) const {
  if (CheckAllow()) stream_->SetPitch(pitch);
  return *this;
}

PlayingSound PlayingSound::Loops(int repetitions) const {
  if (CheckAllow()) stream_->SetLoops(repetitions);
  return *this;
}

PlayingSound PlayingSound::MixerGroup(MixBusRef mixer_group) const {
  if (CheckAllow()) stream_->SetOutputMixerGroup(std::move(mixer_group));
  return *this;
}

PlayingSound PlayingSound::OnComplete(Action complete_action) const {
  if (CheckAllow()) {
    stream_->OnComplete += std::move(complete_action);
  } else if (complete_action) {
    NextFrameCall::Add(std::move(complete_action));
  }
  return *this;
}

PlayingSound PlayingSound::OnStop(Action stop_action) const {
  if (CheckAllow()) {
    stream_->OnStop += std::move(stop_action);
  } else if (stop_action) {
    NextFrameCall::Add(std::move(stop_action));
  }
  return *this;
}

void PlayingSound::Stop() const {
  if (CheckAllow()) stream_->Stop();
}

void PlayingSound::Pause(bool paused) const {
  if (CheckAllow()) stream_->Pause(paused);
}

// Static and by value, so the routine keeps its own handle and awaiting a temporary one works.
Routine PlayingSound::WaitFor(PlayingSound sound) {
  while (sound.IsPlaying() || !AudioControllerBase::IsValidPlay()) co_await NextFrame();
}

}  // namespace Daxo::Audio
