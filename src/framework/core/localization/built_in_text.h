#pragma once

#include <string>

#include "framework/core/localization/languages.h"

namespace Daxo {

// The framework's own messages must show before, or without, a text table.
inline std::string BuiltInText(const char* english, const char* russian) {
  return Languages::GetLanguage() == Languages::Language::Russian ? russian : english;
}

}  // namespace Daxo
