/*
 * Ties the tweens to the global pause from startup on. Pausing keeps the list of tweens that
 * PauseAll hands back, and unpausing resumes just those.
 */
#include "game/glue/tween_init.h"

#include "framework/basement/agents/awake_static.h"
#include "framework/core/pause/pause_manager.h"
#include "platform/core/per_launch.h"
#include "platform/motion/tweens.h"

namespace Daxo::TweenInit {
namespace {

constexpr int kTweenCapacity = 200;
constexpr int kSequenceCapacity = 10;

struct State {
  std::vector<Tween> paused_tweens;
};

}  // namespace

void InitDefault() {
  AwakeStatic::Done();
  Tweens::Reserve(kTweenCapacity + kSequenceCapacity);
  PauseManager::OnPause() += &OnPause;
}

void OnPause(bool paused) {
  std::vector<Tween>& paused_tweens = PerLaunch<State>().paused_tweens;
  if (paused) {
    paused_tweens = Tweens::PauseAll();
  } else {
    // The list is emptied as it is taken, so a second unpause in a row resumes nothing.
    for (const Tween& tween : std::exchange(paused_tweens, {})) tween.Resume();
  }
}

}  // namespace Daxo::TweenInit
