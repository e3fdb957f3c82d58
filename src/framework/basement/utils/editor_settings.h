#pragma once

#include <string>
#include <string_view>

#include "platform/device/device.h"

namespace Daxo {

// Settings that matter only inside an editor.
struct EditorDaxoSettingsData {
  bool storage_target_platform_bundles_streaming = false;
  bool always_local_url_in_editor = true;
  bool project_visualisation = true;
  bool check_version_prototype = true;
  bool allow_asset_bundles_in_editor = true;
  std::string path_buffer_bundles = "Assets/BundlesStorage/CompiledBundles";
  std::string path_reses_assetbundles = "Assets/BundlesStorage/BundleResources";
  std::string name_multilanguage_sounds_folder = "MultiLanguage";
  std::string name_nonlanguage_sounds_folder = "NonLanguage";
  std::string cis_application_name;
  std::string path_game_folder = "Assets/Game";
  DevicePlatform target_editor_platform{};
};

// The app has no editor preferences, so every key reads as its default.
namespace Utility::GetEditorPrefs {

inline bool Bool(std::string_view /*key*/, bool defValue) { return defValue; }
inline int Int(std::string_view /*key*/, int defValue) { return defValue; }

}  // namespace Utility::GetEditorPrefs
}  // namespace Daxo
