#pragma once

#include "framework/core/settings/daxo_settings_data.h"

namespace Daxo {

// Hands out the project settings, which are loaded at their first use.
class DaxoSettings {
 public:
  static const DaxoSettingsData& settings();
  // Loads them and passes their start-up switch on.
  static void Init();
  static bool AllowedAssetBundles();
};

}  // namespace Daxo
