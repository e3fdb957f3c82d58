/*
 * Plays a figure's animations on numbered tracks and tells listeners what happened. Step turns the
 * frame's time into Advance, which moves the tracks, starts queued entries that are due and brings
 * the mounts along. Play and Stop change a track at once through Replace. The tracks put their
 * reports into one shared list, and RaiseReports hands them out only after tracks and mounts are
 * up to date, so a handler may call the rig again.
 */
#include "platform/motion/rig.h"

#include "platform/core/log.h"
#include "platform/scene/clock.h"
#include "platform/scene/frame.h"

Rig::Rig(std::string_view name, int order) : Rig(RigData::Named(name), order) {}

// data_ is declared before slots_ and so is set first; `data` itself has been moved from by then.
// The slots are a copy because the shared data must stay as it was read.
Rig::Rig(std::shared_ptr<const RigData> data, int order) : data_(std::move(data)), slots_(data_->slots) {
  sortOrder = order;
}

void Rig::OnEnabled() { Frame::On(Phase::Animation) += {this, &Rig::Step}; }

void Rig::OnDisabled() {
  Frame::On(Phase::Animation) -= {this, &Rig::Step};
  hasBeenSeen_ = false;
  fadingFrom_.reset();
}

Rig& Rig::Play(std::string_view animation, RigPlayOptions options) {
  if (auto entry = EntryFor(animation, options, 0)) Replace(options.track, std::move(entry));
  return *this;
}

Rig& Rig::Queue(std::string_view animation, RigPlayOptions options, float delay) {
  if (auto entry = EntryFor(animation, options, delay)) tracks_[options.track].Enqueue(std::move(*entry));
  return *this;
}

void Rig::Stop(int track) { Replace(track, std::nullopt); }

void Rig::Reset() {
  tracks_.clear();
  reports_.clear();
  slots_ = data_->slots;
  heldAngles_.clear();
  hasBeenSeen_ = false;
  fadingFrom_.reset();
  MoveMounts();
}

std::string_view Rig::Animation(int track) const {
  const RigAnimation* animation = tracks_.contains(track) ? tracks_.at(track).Animation() : nullptr;
  return animation ? std::string_view(animation->name) : "";
}

bool Rig::IsPlaying(int track) const { return tracks_.contains(track) && tracks_.at(track).IsPlaying(); }

float Rig::Length(std::string_view animation) const {
  const auto entry = EntryFor(animation, {}, 0);
  return entry ? entry->animation->length : 0;
}

void Rig::Step() {
  const float seconds = paused ? 0 : timeScale * (realTime ? Clock::RealDelta() : Clock::Delta());
  // Set while paused too, since a paused figure is on show and its next change should fade.
  hasBeenSeen_ = true;
  // A negative timeScale stands still and does not play backwards.
  if (seconds > 0) Advance(seconds);
}

void Rig::Advance(float seconds) {
  fadeElapsed_ += seconds;
  if (fadeElapsed_ >= crossFadeSeconds) fadingFrom_.reset();
  for (auto& [number, track] : tracks_) {
    track.Advance(seconds, reports_);
    if (!track.IsNextDue()) continue;
    BeginCrossFade();
    track.StartNext(reports_);
  }
  MoveMounts();
  RaiseReports();
}

void Rig::Replace(int track, std::optional<RigTrack::Entry> entry) {
  BeginCrossFade();
  tracks_[track].Replace(std::move(entry), reports_);
  MoveMounts();
  RaiseReports();
}

std::optional<RigTrack::Entry> Rig::EntryFor(std::string_view animation, RigPlayOptions options, float delay) const {
  const int index = Known(data_->AnimationIndex(animation), "animation", animation);
  if (index < 0) return std::nullopt;
  // The entry points into data_, which stays in place because it is const and the rig shares its
  // ownership.
  return RigTrack::Entry{&data_->animations[index], options.loop, std::move(options.tag), delay};
}

void Rig::BeginCrossFade() {
  // A figure that has only just appeared starts in its new pose.
  if (!hasBeenSeen_ || crossFadeSeconds <= 0) return;
  // Callers come here before they change the track, so this is the pose being left.
  fadingFrom_ = Pose();
  fadeElapsed_ = 0;
}

void Rig::RaiseReports() {
  // What a handler causes is reported after it has returned.
  if (std::exchange(reporting_, true)) return;
  while (!reports_.empty()) {
    // Taken off the list before the handlers run, as they may add reports through Play or clear
    // the list through Reset.
    const RigReport report = std::move(reports_.front());
    reports_.pop_front();
    if (report.kind == RigReport::Kind::Event) EventReached.RaiseGuarded(report.play, report.event);
    if (report.kind == RigReport::Kind::Completed) Completed.RaiseGuarded(report.play);
    if (report.kind == RigReport::Kind::Ended) Ended.RaiseGuarded(report.play);
  }
  reporting_ = false;
}

int Rig::Known(int index, std::string_view kind, std::string_view name) const {
  if (index < 0) Log::Error("Rig {} has no {} \"{}\"", data_->name, kind, name);
  return index;
}
