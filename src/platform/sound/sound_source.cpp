/*
 * Drives a clip's playback from the game's side. Play opens a channel for the output's thread,
 * setters and listener changes copy the settings into it, and Advance moves the position by the
 * clock, never by what was heard. A null channel_ means stopped.
 */
#include "platform/sound/sound_source.h"

#include <cmath>

#include "platform/scene/clock.h"
#include "platform/scene/frame.h"
#include "platform/scene/node.h"
#include "platform/sound/clip_channel.h"
#include "platform/sound/sound_listener.h"

void SoundSource::OnAttached() {
  Frame::On(Phase::PlatformEvents) += {this, &SoundSource::Advance};
  // At once, since no frame may follow the pause of a minimised game.
  SoundListener::Changed() += {this, &SoundSource::UpdateChannel};
}

void SoundSource::OnEnabled() {
  if (playWhenEnabled) Play();
}

void SoundSource::SetClip(ClipRef clip) {
  Stop();
  clip_ = std::move(clip);
}

void SoundSource::Play() {
  // Stop also resets the position, so playing again restarts at 0, while a position set when
  // stopped survives.
  if (channel_) Stop();
  if (clip_ && IsEnabled() && GetNode().IsActive()) OpenChannel();
}

void SoundSource::Stop() {
  if (channel_) channel_->stopped = true;
  channel_.reset();
  position_ = 0;
  paused_ = false;
}

// Pausing without a channel has no effect, so a later Play is not born paused.
void SoundSource::SetPaused(bool paused) { Change(paused_, paused && channel_); }

void SoundSource::SetPosition(float seconds) {
  position_ = std::max(seconds, 0.0f);
  if (!channel_) return;
  // A channel takes its start position only when made, so seeking replaces it.
  channel_->stopped = true;
  OpenChannel();
}

float SoundSource::HeardVolume() const {
  return muted_ ? 0 : Clamp01(volume_) * (bus_ ? bus_->volume : 1) * SoundListener::Volume();
}

bool SoundSource::IsHeld() const {
  return paused_ || pitch_ == 0 || (SoundListener::IsPaused() && !ignoreListenerPause_);
}

void SoundSource::OpenChannel() {
  channel_ = std::make_shared<ClipChannel>(*clip_, position_);
  // Must come before Send, or the output's thread could start with the default gain and unpaused.
  UpdateChannel();
  SoundOutput::Send(channel_);
}

void SoundSource::UpdateChannel() {
  if (!channel_) return;
  channel_->gain = HeardVolume();
  channel_->pitch = std::abs(pitch_);
  channel_->loop = loop_;
  channel_->paused = IsHeld();
}

void SoundSource::Advance() {
  if (!channel_ || IsHeld()) return;
  // Repeated while playing because a bus's volume is a plain field whose change raises no event.
  UpdateChannel();
  position_ += Clock::RealDelta() * std::abs(pitch_);
  const double length = clip_->Length();
  if (position_ < length) return;
  // At 10.3 s of a 10 s clip the position wraps to 0.3. An empty clip ends even when looping, as
  // fmod by 0 would give NaN.
  if (loop_ && length > 0) {
    position_ = std::fmod(position_, length);
    return;
  }
  // The speakers lag a little behind the clock, so they play the clip's tail out.
  channel_->draining = true;
  // The output keeps its own reference for the tail, while this source already counts as stopped.
  channel_.reset();
  position_ = 0;
}
