#pragma once

#include "framework/basement/agents/agent_object.h"
#include "framework/basement/events/event_access.h"

namespace Daxo {

// Reports when the screen flips between landscape and portrait.
class OrientationMonitor final : public AgentObject<OrientationMonitor> {
 public:
  // A handler is ignored unless the app may turn both ways.
  static EventAccess<> OnOrientationChanged();
  // Follows the screen only while somebody listens.
  static bool IsLandscape();

 private:
  static void Subscribe(Action handler);
  static void Unsubscribe(Action handler);

  void OnWake() override;
  void OnFrame() override;

  bool landscape_ = false;
};

}  // namespace Daxo
