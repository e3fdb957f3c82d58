#pragma once

#include <cstdint>
#include <string_view>

#include "platform/core/event.h"

// Learns from the app's store page, at most once a day, of a newer version, and then prompts for it at every launch.
namespace Daxo::CheckVersionModule {

inline constexpr char dataLastCheckVersionPref[] = "dateVersLastCheck";
inline constexpr char firstRequereUpdatePref[] = "dateFirstRequereUpdate";
inline constexpr char requereUpdateVersionPref[] = "requereVersionUpdate";
// The number above runs the digits together, so it cannot tell 1.0.10 from 1.1.0.
inline constexpr char requereUpdateTextPref[] = "requereVersionUpdateText";

// With the store's version number.
Event<std::uint32_t>& OnVersionChecked();

void StaticAwake();
void CheckVersion();
bool IsAvailableUpdateApp();
void CompareVersion(std::string_view loadedVersion);
void ShowCheckResult();
void OnUpdateAppAccept();
void OnUpdateAppCancel();

}  // namespace Daxo::CheckVersionModule
