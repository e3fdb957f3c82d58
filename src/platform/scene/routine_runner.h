#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/ref.h"
#include "platform/scene/routine.h"

class Component;

// One started routine, with the routines nested in it.
struct RoutineState {
  RoutineState(Component& owner, Routine routine);

  void Enter(Routine::Handle inner);
  void WaitFor(Wait wanted);
  bool IsDue() const;
  void Resume();
  void Stop();

  Ref<Component> owner;
  Routine outermost;
  std::vector<Routine::Handle> nesting;
  Wait wait;
  std::int64_t waitingSinceFrame = 0;
  double dueTime = 0;
  bool waiting = false;
  bool executing = false;
  bool ended = false;
};

// Steps all routines, in the order they were started.
class RoutineRunner {
 public:
  RoutineHandle Start(Component& owner, Routine routine);
  void StopAllOf(const Component& owner);
  void ResumeDue();
  void ResumeAtEndOfFrame();
  int LiveCount() const;

 private:
  std::vector<std::shared_ptr<RoutineState>> routines_;
};
