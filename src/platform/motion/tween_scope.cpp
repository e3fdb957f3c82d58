/*
 * Walks the launch's live tweens and ends those whose owner node lies under the scope's own, by
 * Kill or by Settle.
 */
#include "platform/motion/tween_scope.h"

#include "platform/motion/tween_runner.h"

namespace {

void EndAllUnder(const Node& root, void (TweenState::*end)()) {
  PerLaunch<TweenRunner>().ForEachAlive([&](const auto& tween) {
    if (tween->OwnerNode().IsUnder(root)) (*tween.*end)();
  });
}

}  // namespace

void TweenScope::Cancel() { EndAllUnder(GetNode(), &TweenState::Kill); }

void TweenScope::OnDisabled() { EndAllUnder(GetNode(), &TweenState::Settle); }
