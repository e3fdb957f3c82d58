#pragma once

#include <string>
#include <string_view>

#include "platform/storage/json.h"

// The key-value store that outlives a launch. A key that holds another type reads as the fallback.
namespace Prefs {

int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetText(std::string_view key, std::string_view fallback = "");
Json Get(std::string_view key);
bool Has(std::string_view key);

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetText(std::string_view key, std::string_view value);
void Remove(std::string_view key);
void RemoveAll();

// Writes the store if it has changed; a failure is logged. It is also saved at shutdown.
void Save();

}  // namespace Prefs
