#pragma once

#include <string_view>

#include "platform/storage/json.h"

// The object in the resource `name`.json. It is absent, so that every key takes its default, when the file is missing
// or malformed; a malformed one is reported by name and line.
Json LoadSettingsFile(std::string_view name);
