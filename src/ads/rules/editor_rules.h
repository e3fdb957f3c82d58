#pragma once

#include "ads/rules/ads_settings.h"

namespace Daxo::ADS::AdsSettings {

// Rules for trying ads out in an editor, for the types that the current rules have. Mode 0 is one fake network, 1 is
// thirty fake entries on three levels, 2 is the house ads ahead of a fake network, and any other is the current rules.
Rules EditorTestRules(int mode);

}  // namespace Daxo::ADS::AdsSettings
