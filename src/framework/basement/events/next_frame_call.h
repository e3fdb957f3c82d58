#pragma once

#include "framework/basement/agents/agent_object.h"

namespace Daxo {

// The one door from other threads into the framework: actions run on the main thread in the next frame, in the order
// they came. Any thread may call the static operations.
class NextFrameCall final : public AgentObject<NextFrameCall> {
 public:
  static void Add(Action action);
  // Does nothing while an equal action is waiting.
  static void AddOneTimeCall(Action action);
  // An action of the run now under way no longer counts as waiting.
  static bool Contains(const Action& action);
  // However often it is called in a frame, the preferences are saved once.
  static void SavePrefs();

 private:
  static void Enqueue(Action action, bool once);
  static void EnsureAgent();

  void OnWake() override;
  void OnDestroyed() override;
  void RunQueued();
};

}  // namespace Daxo
