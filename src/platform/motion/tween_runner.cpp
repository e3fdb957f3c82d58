#include "platform/motion/tween_runner.h"

#include "platform/scene/clock.h"
#include "platform/scene/frame.h"

TweenRunner::TweenRunner() { Frame::On(Phase::Tweens) += {this, &TweenRunner::Step}; }

std::shared_ptr<TweenState> TweenRunner::Add(TweenOwner owner, Pace pace) {
  return tweens_.emplace_back(std::make_shared<TweenState>(owner, pace));
}

void TweenRunner::Claim(const TweenState& newer) {
  for (const auto& tween : tweens_) tween->GiveWayTo(newer);
}

void TweenRunner::Step() {
  const double gameSeconds = Clock::Delta();
  const double realSeconds = Clock::RealDelta();
  // What a callback starts waits for the next frame.
  const size_t count = tweens_.size();
  const auto pass = [&](auto operation) {
    for (size_t i = 0; i < count; ++i) {
      TweenState& tween = *tweens_[i];
      if (!tween.paused && !tween.IsInChain()) (tween.*operation)(tween.realTime ? realSeconds : gameSeconds);
    }
  };
  // All claims are settled before anything moves, or a tween replaced in its first frame would still get one step in.
  pass(&TweenState::BeginIfDue);
  pass(&TweenState::Advance);

  for (const auto& tween : tweens_) {
    // A chain that died with its owner takes its steps along.
    if (!tween->IsAlive()) tween->Kill();
  }
  std::erase_if(tweens_, [](const auto& tween) { return !tween->IsAlive(); });
}
