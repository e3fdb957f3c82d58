#pragma once

#include <memory>
#include <vector>

#include "platform/core/per_launch.h"
#include "platform/motion/tween_state.h"

// Steps all tweens of a launch, in the order they were made.
class TweenRunner : public Tracked {
 public:
  TweenRunner();

  std::shared_ptr<TweenState> Add(TweenOwner owner, Pace pace);
  void Reserve(size_t count) { tweens_.reserve(count); }
  void Claim(const TweenState& newer);

  // `visit` must not start a tween.
  template <class Visit>
  void ForEachAlive(Visit visit) const {
    for (const auto& tween : tweens_) {
      if (tween->IsAlive()) visit(tween);
    }
  }

 private:
  void Step();

  std::vector<std::shared_ptr<TweenState>> tweens_;
};
