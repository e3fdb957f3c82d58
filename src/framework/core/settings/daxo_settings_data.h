#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/core/localization/languages.h"
#include "framework/core/localization/text_format.h"
#include "framework/core/scene_loading/transition_method.h"
#include "framework/core/settings/audio_group_settings.h"
#include "framework/core/settings/path_info.h"

class Json;

namespace Daxo {

// The project-wide configuration, as ProjectSettings.json holds it under these names.
struct DaxoSettingsData {
  // Where the game goes when the first scene of the settings cannot be shown.
  static constexpr char kBuiltInFirstScene[] = "MainMenu";

  // What is missing keeps its default, and so does what has the wrong type or would darken the screen too long, with an
  // error. An enumeration is given by name or by number.
  static DaxoSettingsData FromJson(const Json& json);

  // The tracking id of the running platform.
  std::string analytics_id() const;
  std::uint32_t global_assets_version() const;
  std::string global_assets_version_folder() const;

  std::string click_btn_sound = "Button - Click";
  bool audio_controller_debug = false;
  Languages::Language audio_standard_lang = Languages::Language::Russian;
  std::vector<Audio::AudioGroupSettings> audio_groups{{false, false, 0.8f}, {false, false, 1}, {true, true, 0.3f}};

  bool analytics_manager_debug = false;
  std::string android_analytics_id;
  std::string ios_analytics_id;
  std::string ads_target_group;

  bool async_load = true;
  float transition_duration = 0.5f;
  std::string first_scene_name = kBuiltInFirstScene;
  std::string video_player_scene_name = "VideoPlayer";
  SceneManagement::TransitionMethod transition_method = SceneManagement::TransitionMethod::Tween;

  std::vector<Languages::Language> available_languages{Languages::Language::English, Languages::Language::Russian};
  std::vector<Languages::Language> localized_local_storage;
  TextFormat locale_text_format = TextFormat::none;
  PathInfo localized_text_path{"LanguageText/Text", ""};

  bool asset_bundle_storage_enabled = false;
  std::string global_bundle_storage_path;
  // 0 stands for the app's version number.
  std::uint32_t custom_global_assets_version = PathInfo::without_version_folder;
  std::vector<PathInfo> asssetbundle_pathes;

  std::uint8_t popul_notify_style = 1;
  std::string popul_notify_background_res;

  bool experimental_logic = false;
  bool portrait_orientation_only = false;
  bool static_awake_initialization = true;
  int resized_capture_hotkey = 293;  // F12
  bool locking_capture_aspects = false;
};

}  // namespace Daxo
