/*
 * Raises two events shared by all these components for the whole launch, so a listener needs no
 * reference to a particular node.
 */
#include "game/shell/aids/enabled_disabled.h"

#include "platform/core/log.h"
#include "platform/core/per_launch.h"

namespace {

struct Broadcasts {
  Event<> enabled;
  Event<> disabled;
};

}  // namespace

Event<>& EnabledDisabled::OnEventEnable() { return PerLaunch<Broadcasts>().enabled; }
Event<>& EnabledDisabled::OnEventDisable() { return PerLaunch<Broadcasts>().disabled; }

void EnabledDisabled::OnDisabled() {
  Log::Debug("### OnDisable");
  OnEventDisable()();
}
