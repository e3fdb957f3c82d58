/*
 * Keeps one parsed copy of the project settings per launch, filled by the first call of settings()
 * or by Init.
 */
#include "framework/core/settings/daxo_settings.h"

#include <optional>

#include "framework/basement/agents/awake_static.h"
#include "framework/basement/utils/editor_settings.h"
#include "platform/core/per_launch.h"
#include "platform/device/device.h"
#include "platform/storage/settings_file.h"

namespace Daxo {
namespace {

struct Loaded {
  std::optional<DaxoSettingsData> container;
};

}  // namespace

const DaxoSettingsData& DaxoSettings::settings() {
  if (!PerLaunch<Loaded>().container) Init();
  return *PerLaunch<Loaded>().container;
}

void DaxoSettings::Init() {
  PerLaunch<Loaded>().container = DaxoSettingsData::FromJson(LoadSettingsFile("ProjectSettings"));
  // Must follow the assignment: settings() calls Init when the container is empty, so the other
  // order would recurse without end.
  AwakeStatic::SetEnabled(settings().static_awake_initialization);
}

bool DaxoSettings::AllowedAssetBundles() {
  // In the editor both switches must be on, elsewhere the project's alone decides.
  if (Device::IsEditor() && !EditorDaxoSettingsData{}.allow_asset_bundles_in_editor) return false;
  return settings().asset_bundle_storage_enabled;
}

}  // namespace Daxo
