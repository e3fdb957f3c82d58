#pragma once

#include <string>
#include <string_view>

#include "platform/core/event.h"

// Values that a publisher tunes apart from a release. RemoteSettings.json stands in for the service.
namespace RemoteSettings {

bool GetBool(std::string_view key, bool fallback = false);
int GetInt(std::string_view key, int fallback = 0);
std::string GetText(std::string_view key, std::string_view fallback = "");

// Fetches the values again and raises Updated.
void Update();
Event<>& Updated();

}  // namespace RemoteSettings
