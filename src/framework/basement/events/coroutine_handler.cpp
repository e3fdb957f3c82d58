#include "framework/basement/events/coroutine_handler.h"

#include "framework/basement/utils/catched_exception.h"

namespace Daxo {

// Carries the routines that end with their scene.
class CoroutineHandler::ForThisScene final : public Component {
 public:
  static inline Ref<ForThisScene> Instance;

  static ForThisScene& Ensure() {
    if (!Instance) Instance = Stage::ActiveScene().Child("CoroutineOnScene").Add<ForThisScene>();
    return *Instance;
  }
};

RoutineHandle CoroutineHandler::Start(Routine routine, bool bindOnScene) {
  return bindOnScene ? ForThisScene::Ensure().Run(std::move(routine)) : CheckAgent().Run(std::move(routine));
}

RoutineHandle CoroutineHandler::Start(::Wait instruction, Action callback, bool bindOnScene, bool repeating) {
  return Start(InstructionCallback(instruction, std::move(callback), repeating), bindOnScene);
}

void CoroutineHandler::StopAllOnScene() {
  if (ForThisScene::Instance) ForThisScene::Instance->StopRoutines();
}

Routine CoroutineHandler::InstructionCallback(::Wait instruction, Action callback, bool repeating) {
  // A callback whose target is gone will never do anything again, so the repeating ends with it.
  do {
    co_await instruction;
    Utils::Try("CoroutineHandler", callback);
  } while (repeating && callback);
}

Routine CoroutineHandler::Wait(float delay, Action callback, bool repeating, bool realtime) {
  return InstructionCallback(realtime ? WaitRealtime(delay) : Seconds(delay), std::move(callback), repeating);
}

}  // namespace Daxo
