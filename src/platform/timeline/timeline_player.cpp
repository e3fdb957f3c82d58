/*
 * Moves a time through the clips and tells each behaviour when that time enters, stays in or
 * leaves its clip. Prepare turns the clips into cues once, until Stop makes the next start build
 * them anew. Pausing, stopping, previewing and reaching the end all leave the entered cues through
 * Pause.
 */
#include "platform/timeline/timeline_player.h"

#include <algorithm>
#include <utility>

#include "platform/scene/clock.h"

float TimelinePlayer::Cue::WeightAt(double time) const {
  // A zero length means full weight and avoids a division by zero. With an end of 5 and a blendOut
  // of 2, time 4 weighs 0.5.
  const auto ramp = [](double elapsed, double length) { return length > 0 ? std::min(elapsed / length, 1.0) : 1.0; };
  return static_cast<float>(ramp(time - start, blendIn) * ramp(end - time, blendOut));
}

void TimelinePlayer::Cue::SetInside(bool isInside, bool playing) {
  // Acts only on a change, so OnEnter and OnLeave alternate and Pause may call this on every cue.
  if (std::exchange(inside, isInside) == isInside) return;
  isInside ? behaviour->OnEnter(playing) : behaviour->OnLeave();
}

void TimelinePlayer::Play() {
  Prepare();
  playing_ = true;
  Evaluate();
}

void TimelinePlayer::Pause() {
  playing_ = false;
  for (Cue& cue : cues_) cue.SetInside(false, false);
}

void TimelinePlayer::Stop() {
  Pause();
  time_ = 0;
  prepared_ = false;
}

void TimelinePlayer::Preview(double time) {
  Pause();
  Prepare();
  time_ = time;
  Evaluate();
  Pause();
}

void TimelinePlayer::OnFrame() {
  if (!playing_) return;
  time_ += realTime ? Clock::RealDelta() : Clock::Delta();
  time_ < end_ ? Evaluate() : Stop();
}

void TimelinePlayer::Prepare() {
  if (std::exchange(prepared_, true)) return;
  cues_.clear();
  end_ = 0;
  for (const auto& track : tracks) {
    track->OnEnabled();
    for (const TimelineClip& clip : track->clips) {
      if (!clip.asset) continue;
      auto behaviour = clip.asset->Prepare(realTime);
      const double end = clip.start + clip.duration.value_or(clip.asset->Duration());
      // Counted before the behaviour is checked, so a clip without one still lengthens the
      // timeline.
      end_ = std::max(end_, end);
      if (behaviour) cues_.push_back({std::move(behaviour), clip.start, end, clip.blendIn, clip.blendOut});
    }
  }
}

void TimelinePlayer::Evaluate() {
  for (Cue& cue : cues_) {
    // The end is exclusive: at time 2, a clip ending at 2 is left and one starting at 2 is
    // entered.
    cue.SetInside(time_ >= cue.start && time_ < cue.end, playing_);
    if (cue.inside) cue.behaviour->BeforeFrame(cue.WeightAt(time_));
  }
}
