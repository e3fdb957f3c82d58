/*
 * Carries one tween, delay or chain from its wait to its end. BeginIfDue claims the property and
 * measures the start; Advance uses up the delay, then moves a value or the steps of a chain. Each
 * Advance returns unused time, which the next step of a chain receives, so rounding to frames
 * doesn't add up. Finish ends with the callback, Kill and Settle without it.
 */
#include "platform/motion/tween_state.h"

#include "platform/motion/tween_runner.h"

namespace {

// Sixty frames of a sixtieth must make a second, whichever way they were rounded.
constexpr double kSlack = 1e-5;

// Interpolation may miss the end by a rounding error, so a full share returns it untouched.
float Mix(float from, float to, float share) { return share == 1 ? to : Lerp(from, to, share); }

}  // namespace

void TweenState::AddToLastStep(std::shared_ptr<TweenState> part) {
  if (steps_.empty()) AddStep();
  part->inChain_ = true;
  steps_.back().push_back(std::move(part));
}

void TweenState::BeginIfDue(double seconds) {
  if (begun_ || !IsAlive() || delay > seconds + kSlack) return;
  begun_ = true;
  // Claiming comes before measuring: an interrupted shake puts its object back first, and that
  // restored value is the one to start from.
  if (ChangesProperty()) PerLaunch<TweenRunner>().Claim(*this);
  Measure();
  if (steps_.empty()) return;
  for (const auto& part : std::vector(steps_.front())) part->BeginIfDue(0);
}

// Turning from 350 to 10 degrees sets the start to -10, a distance of 20, which takes half a
// second at speed 40. Relative goals become absolute here, so this must run once per tween.
void TweenState::Measure() {
  if (ChangesProperty()) from = property.read(*subject_);
  // The start is shifted by whole turns rather than the end, which has to stay exact.
  if (goal == Goal::NearestAngle) from[0] = to[0] - std::remainder(to[0] - from[0], 360.0f);
  float squares = 0;
  for (size_t i = 0; i < to.size(); ++i) {
    if (goal == Goal::Relative) to[i] += from[i];
    if (property.channels >> i & 1) squares += (to[i] - from[i]) * (to[i] - from[i]);
  }
  if (pace_.value > 0) duration_ = pace_.isSpeed ? std::sqrt(squares) / pace_.value : pace_.value;
}

double TweenState::Advance(double seconds) {
  BeginIfDue(seconds);
  if (!IsAlive()) return seconds;
  const double waited = std::min(delay, seconds);
  delay -= waited;
  if (!begun_) return 0;
  return steps_.empty() ? AdvanceValue(seconds - waited) : AdvanceSteps(seconds - waited);
}

double TweenState::AdvanceValue(double seconds) {
  elapsed_ += seconds;
  const double over = elapsed_ - duration_ * plays;
  // An endless tween has plays at -1, which makes the sum above meaningless, so it is ruled out
  // first.
  const bool done = plays != Tween::kForever && over >= -kSlack;
  const float share = done ? ShareAtEnd() : ShareNow();
  Write(share);
  if (onNumber) Guarded([&] { onNumber(Mix(from[0], to[0], share)); });
  if (!done) return 0;
  Finish();
  return std::max(over, 0.0);
}

double TweenState::AdvanceSteps(double seconds) {
  for (; currentStep_ < steps_.size(); ++currentStep_) {
    double left = seconds;
    bool stepGoesOn = false;
    // The loop runs over a copy, because a callback may add to the chain. The slowest part sets
    // the time left: 0.01 and 0.004 pass on 0.004.
    for (const auto& part : std::vector(steps_[currentStep_])) {
      left = std::min(left, part->Advance(seconds));
      stepGoesOn |= part->IsAlive();
    }
    // A callback may have killed the chain, and then no further step may start.
    if (!IsAlive()) return 0;
    if (stepGoesOn) return 0;
    seconds = left;
  }
  Finish();
  return seconds;
}

float TweenState::ShareNow() const {
  // An endless tween without length gets here and must not divide by 0.
  if (duration_ == 0) return ShareAtEnd();
  const double playsSoFar = elapsed_ / duration_;
  const auto wholePlays = static_cast<std::int64_t>(playsSoFar);
  const auto time = static_cast<float>(playsSoFar - static_cast<double>(wholePlays));
  // With yoyo, 1.25 plays give time 0.75 on the way back.
  return Curve(yoyo && wholePlays % 2 == 1 ? 1 - time : time);
}

float TweenState::ShareAtEnd() const { return Curve(yoyo && plays % 2 == 0 ? 0 : 1); }

float TweenState::Curve(float time) const {
  // The swing is 0 at both ends: two swings at time 0.25 give 1 * 0.75.
  return swings ? std::sin(time * kPi * static_cast<float>(swings)) * (1 - time) : ApplyEase(ease, time);
}

void TweenState::Write(float share) {
  if (!ChangesProperty() || !property.channels) return;
  Tracked& subject = *subject_;
  TweenProperty::Values values{};
  // Channels that this tween doesn't own are read afresh, so another tween's changes to them
  // survive.
  if (property.channels != TweenProperty::kAll) values = property.read(subject);
  for (size_t i = 0; i < values.size(); ++i) {
    if (property.channels >> i & 1) values[i] = Mix(from[i], to[i], share);
  }
  property.write(subject, values);
}

void TweenState::GiveWayTo(const TweenState& newer) {
  if (this == &newer || !begun_ || property.kind != newer.property.kind || !IsAlive()) return;
  if (subject_ != newer.subject_) return;
  // Different number fields share one kind and are told apart by their write function.
  if (property.kind == TweenProperty::Kind::Number && property.write != newer.property.write) return;
  // Cut short in mid-swing, a shake would leave its object out of shape for good.
  if (swings) Write(0);
  // A MoveX against a running Move leaves 7 & ~1 = 6, so y and z go on.
  property.channels &= ~newer.property.channels;
  // A flow that waits for this tween's end must still hear of it.
  const bool awaited = plays != Tween::kForever && (onDone || inChain_);
  if (!property.channels && !awaited) Kill();
}

void TweenState::Settle() {
  // A tween that has begun or still has a delay stays where it is, and an endless one has no end
  // to jump to.
  if (IsAlive() && !begun_ && !inChain_ && delay == 0 && plays != Tween::kForever) {
    Measure();
    Write(ShareAtEnd());
  }
  Kill();
}

void TweenState::Finish() {
  if (!IsAlive()) return;
  ended_ = true;
  if (onDone) Guarded(onDone);
}

void TweenState::Kill() {
  // This must come before ended_ is set, since IsAlive also guards the access to the subject.
  if (swings && begun_ && IsAlive()) Write(0);
  ended_ = true;
  for (const auto& step : steps_) {
    for (const auto& part : step) part->Kill();
  }
}
