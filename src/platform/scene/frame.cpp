/*
 * Advances the clock, then takes the tree, the routines and the hooks through a fixed order of
 * phases, and ends with the scene changes. The hooks and the fixed time live in one State per
 * launch. Other code joins a phase through On, and Run raises its hooks after the tree's or the
 * runner's own work for that phase.
 */
#include "platform/scene/frame.h"

#include <array>

#include "platform/core/per_launch.h"
#include "platform/scene/clock.h"
#include "platform/scene/routine_runner.h"
#include "platform/scene/stage.h"
#include "platform/scene/tree.h"

namespace Frame {
namespace {

struct State {
  // Sized by the last phase, so Destruction must stay the last enumerator.
  std::array<Event<>, static_cast<std::size_t>(Phase::Destruction) + 1> hooks;
  double fixedTime = 0;
};

void RunFixedSteps(Tree& tree) {
  double& fixedTime = PerLaunch<State>().fixedTime;
  // With a step of 0.02 and game time at 0.05, two steps run and the remaining 0.01 counts towards
  // a later frame.
  while (fixedTime + Clock::kFixedStep <= Clock::ExactNow()) {
    fixedTime += Clock::kFixedStep;
    tree.RunFixedStep();
    On(Phase::FixedStep).RaiseGuarded();
  }
}

}  // namespace

Event<>& On(Phase phase) { return PerLaunch<State>().hooks[static_cast<std::size_t>(phase)]; }

void Run(double realSeconds) {
  Tree& tree = PerLaunch<Tree>();
  RoutineRunner& routines = PerLaunch<RoutineRunner>();
  Clock::Advance(realSeconds);
  On(Phase::PlatformEvents).RaiseGuarded();
  tree.RunFirstFrames();
  On(Phase::FirstFrames).RaiseGuarded();
  RunFixedSteps(tree);
  On(Phase::MainThreadQueue).RaiseGuarded();
  On(Phase::Touches).RaiseGuarded();
  tree.RunSteps();
  On(Phase::Steps).RaiseGuarded();
  routines.ResumeDue();
  On(Phase::Routines).RaiseGuarded();
  On(Phase::Tweens).RaiseGuarded();
  On(Phase::Animation).RaiseGuarded();
  // What was shown during this frame is set up before it is first drawn.
  tree.RunFirstFrames();
  On(Phase::Layout).RaiseGuarded();
  On(Phase::Draw).RaiseGuarded();
  tree.RunAfterRender();
  On(Phase::AfterRender).RaiseGuarded();
  routines.ResumeAtEndOfFrame();
  On(Phase::EndOfFrame).RaiseGuarded();
  tree.DestroyPending();
  On(Phase::Destruction).RaiseGuarded();
  Stage::ApplyRequests();
}

}  // namespace Frame
