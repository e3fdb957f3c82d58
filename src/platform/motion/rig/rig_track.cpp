/*
 * Keeps the clock of one animation and decides when the next in the queue may start. Advance moves
 * the time, reports events and completion, and opens the queue; the caller then asks IsNextDue
 * before StartNext, which needs a queue that isn't empty. Every start passes through Start, which
 * closes the queue again.
 */
#include "platform/motion/rig/rig_track.h"

namespace {

// Frames that add up to a key's time must reach it, whichever way they were rounded.
constexpr float kSlack = 1e-4f;

}  // namespace

void RigTrack::Replace(std::optional<Entry> entry, Reports& reports) {
  queue_.clear();
  Start(std::move(entry), reports);
}

void RigTrack::Enqueue(Entry entry) {
  // On an idle track the delay counts from now, otherwise from the first completion of what is
  // playing, even if that loops.
  if (queue_.empty()) queueMayGo_ = !IsPlaying();
  queue_.push_back(std::move(entry));
}

void RigTrack::Advance(float seconds, Reports& reports) {
  if (queueMayGo_ && !queue_.empty()) queue_.front().delay -= seconds;
  if (!IsPlaying()) return;

  const RigAnimation& animation = *current_->animation;
  time_ += seconds;
  for (; nextEvent_ < animation.events.size() && animation.events[nextEvent_].time <= time_ + kSlack; ++nextEvent_) {
    Report(RigReport::Kind::Event, reports, animation.events[nextEvent_].name);
  }
  if (time_ + kSlack < animation.length) return;

  Report(RigReport::Kind::Completed, reports);
  queueMayGo_ = true;
  finished_ = !current_->loop || animation.length == 0;
  // With a length of 1, a time of 2.5 wraps to 0.5 and reports one completion. A time of 0.99995
  // counts as complete through the slack, and max keeps it from wrapping below 0.
  time_ = finished_ ? animation.length : std::fmod(std::max(time_ - animation.length, 0.0f), animation.length);
  nextEvent_ = 0;
}

bool RigTrack::IsNextDue() const { return queueMayGo_ && !queue_.empty() && queue_.front().delay <= kSlack; }

void RigTrack::StartNext(Reports& reports) {
  Start(std::move(queue_.front()), reports);
  queue_.pop_front();
}

void RigTrack::Start(std::optional<Entry> entry, Reports& reports) {
  // A finished animation stays current to hold its last frame, so its end is reported here, when
  // something takes its place.
  if (current_) Report(RigReport::Kind::Ended, reports);
  current_ = std::move(entry);
  time_ = 0;
  nextEvent_ = 0;
  finished_ = false;
  queueMayGo_ = false;
}

void RigTrack::Report(RigReport::Kind kind, Reports& reports, std::string event) const {
  reports.push_back({kind, {current_->animation->name, current_->tag}, std::move(event)});
}
