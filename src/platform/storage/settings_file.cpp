/*
 * Reads a JSON resource and gives its object, or a default Json when there is none to give.
 */
#include "platform/storage/settings_file.h"

#include "platform/core/log.h"
#include "platform/storage/resources.h"

Json LoadSettingsFile(std::string_view name) {
  const std::string file = std::string(name) + ".json";
  const std::optional<std::string> text = Resources::Read(file);
  if (!text) return {};
  // Preset for text that parses but is, say, an array.
  std::string error = "line 1: expected an object";
  const std::optional<Json> settings = Json::TryParse(*text, &error);
  if (settings && settings->IsObject()) return *settings;
  Log::Error("{}, {}", file, error);
  return {};
}
