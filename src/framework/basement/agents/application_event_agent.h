#pragma once

#include "framework/basement/agents/agent_object.h"
#include "framework/basement/events/event_access.h"

namespace Daxo {

// Brings the app's pause, focus and quit to code that is not a component, and saves the preferences on quit.
class ApplicationEventAgent final : public AgentObject<ApplicationEventAgent> {
 public:
  static EventAccess<bool> OnPause();
  static EventAccess<bool> OnFocus();
  static EventAccess<> OnQuit();

 private:
  template <auto event, class... Args>
  static EventAccess<Args...> AccessTo();

  void OnAppPause(bool paused) override;
  void OnAppFocus(bool focused) override;
  void OnAppQuit() override;
};

}  // namespace Daxo
