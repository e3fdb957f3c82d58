/*
 * Turns changes of a component's switch, node and life into callbacks, with UpdateRunning as the
 * one place that starts and stops it.
 */
#include "platform/scene/component.h"

#include "platform/core/log.h"
#include "platform/core/per_launch.h"
#include "platform/scene/node.h"
#include "platform/scene/routine_runner.h"
#include "platform/scene/tree.h"

void Component::SetEnabled(bool enabled) {
  enabled_ = enabled;
  UpdateRunning();
}

void Component::DestroyComponent() { PerLaunch<Tree>().DestroyLater(*this); }

RoutineHandle Component::Run(Routine routine) {
  if (!routine || destroyed_) return {};
  if (!node_->IsActive()) {
    Log::Warning("A routine cannot start on the hidden node {}", node_->Path());
    return {};
  }
  // Set before Start, whose first step may already call StopRoutines.
  hasRunRoutines_ = true;
  return PerLaunch<RoutineRunner>().Start(*this, std::move(routine));
}

void Component::StopRoutines() {
  if (hasRunRoutines_) PerLaunch<RoutineRunner>().StopAllOf(*this);
}

void Component::Wake() {
  if (awake_ || !node_->IsActive()) return;
  awake_ = true;
  Guarded([this] { OnWake(); });
}

void Component::UpdateRunning() {
  const bool shouldRun = awake_ && enabled_ && !destroyed_ && node_->IsActive();
  if (shouldRun == running_) return;
  // Stored before the callback, so that a nested call sees the new state and does not report it
  // twice.
  running_ = shouldRun;
  if (running_) {
    PerLaunch<Tree>().AddRunning(*this);
    Guarded([this] { OnEnabled(); });
  } else {
    PerLaunch<Tree>().RemoveRunning(*this);
    Guarded([this] { OnDisabled(); });
  }
}

void Component::ReportDestroyed() {
  // Marking it first makes a second call harmless and forces UpdateRunning to stop it, so
  // OnDisabled comes before OnDestroyed.
  if (std::exchange(destroyed_, true)) return;
  UpdateRunning();
  StopRoutines();
  if (awake_) Guarded([this] { OnDestroyed(); });
}
