#include "framework/basement/agents/application_event_agent.h"

#include "framework/basement/events/safe_event.h"
#include "platform/core/per_launch.h"
#include "platform/storage/prefs.h"

namespace Daxo {
namespace {

struct Events {
  SafeEvent<bool> applicationPause;
  SafeEvent<bool> applicationFocus;
  SafeEvent<> applicationQuit;
};

}  // namespace

template <auto event, class... Args>
EventAccess<Args...> ApplicationEventAgent::AccessTo() {
  return {.add =
              [](Handler<Args...> handler) {
                CheckAgent();
                PerLaunch<Events>().*event += std::move(handler);
              },
          .remove = [](Handler<Args...> handler) { PerLaunch<Events>().*event -= handler; }};
}

EventAccess<bool> ApplicationEventAgent::OnPause() { return AccessTo<&Events::applicationPause, bool>(); }
EventAccess<bool> ApplicationEventAgent::OnFocus() { return AccessTo<&Events::applicationFocus, bool>(); }
EventAccess<> ApplicationEventAgent::OnQuit() { return AccessTo<&Events::applicationQuit>(); }

void ApplicationEventAgent::OnAppPause(bool paused) { PerLaunch<Events>().applicationPause.Invoke(paused); }
void ApplicationEventAgent::OnAppFocus(bool focused) { PerLaunch<Events>().applicationFocus.Invoke(focused); }

void ApplicationEventAgent::OnAppQuit() {
  PerLaunch<Events>().applicationQuit.Invoke();
  Prefs::Save();
}

}  // namespace Daxo
