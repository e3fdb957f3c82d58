#pragma once

#include "framework/basement/agents/agent_object.h"

namespace Daxo {

// Runs routines for code that is not a component: across scene loads, or until the active scene is unloaded.
class CoroutineHandler final : public AgentObject<CoroutineHandler> {
 public:
  static RoutineHandle Start(Routine routine, bool bindOnScene = false);
  static RoutineHandle Start(::Wait instruction, Action callback, bool bindOnScene = true, bool repeating = false);
  static RoutineHandle StartOnScene(Routine routine) { return Start(std::move(routine), true); }
  static void Stop(const RoutineHandle& handle) { handle.Stop(); }
  static void StopAllOnScene();

  // Both give a routine, not yet started, that waits and then calls back. A failing callback is logged.
  static Routine InstructionCallback(::Wait instruction, Action callback, bool repeating = false);
  static Routine Wait(float delay, Action callback, bool repeating = false, bool realtime = false);
  static constexpr ::Wait WaitRealtime(float delay) { return RealSeconds(delay); }

 private:
  class ForThisScene;
};

}  // namespace Daxo
