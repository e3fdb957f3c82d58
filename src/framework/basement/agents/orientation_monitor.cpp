#include "framework/basement/agents/orientation_monitor.h"

#include "framework/basement/events/safe_event.h"
#include "platform/core/log.h"
#include "platform/core/per_launch.h"
#include "platform/device/device.h"
#include "platform/render/display.h"

namespace Daxo {
namespace {

struct State {
  SafeEvent<> changed;
};

SafeEvent<>& Changed() { return PerLaunch<State>().changed; }
bool ScreenIsLandscape() { return Display::Width() > Display::Height(); }

}  // namespace

EventAccess<> OrientationMonitor::OnOrientationChanged() { return {&Subscribe, &Unsubscribe}; }

bool OrientationMonitor::IsLandscape() { return CheckAgent().landscape_; }

void OrientationMonitor::Subscribe(Action handler) {
  if (!Device::Facts().autorotates) return;
  CheckAgent().SetEnabled(true);
  Changed() += std::move(handler);
}

void OrientationMonitor::Unsubscribe(Action handler) {
  Changed() -= handler;
  if (agent && !Changed()) agent->SetEnabled(false);
}

void OrientationMonitor::OnWake() {
  if (Register()) landscape_ = ScreenIsLandscape();
}

void OrientationMonitor::OnFrame() {
  if (!Changed() || ScreenIsLandscape() == landscape_) return;
  landscape_ = !landscape_;
  Log::Error("Changed");
  Changed().Invoke();
}

}  // namespace Daxo
