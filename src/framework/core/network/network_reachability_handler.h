#pragma once

#include <functional>
#include <string>

#include "platform/scene/routine.h"

// What a download waits for first: a network, and on a mobile one the user's leave.
namespace Daxo::NetworkReachabilityHandler {

inline bool AlwaysWaitConnetion() { return true; }

// The callback is asked whether to go on waiting while there is no network at all.
Routine WaitAllowLoading(std::function<bool()> IsStillWaitReachable = &AlwaysWaitConnetion);

// Once a launch.
void SandAnalyticsStatus();
void WarningMessageCancel();
std::string LangTextWaitNetworcConnection();

}  // namespace Daxo::NetworkReachabilityHandler
