/*
 * Turns the settings JSON into a DaxoSettingsData and derives the analytics id and the bundle
 * version from it. FromJson starts from the defaults and passes each key to the Read overload for
 * its field's type, and lists and structures call Read again for their parts. A failed Read may
 * leave its target half changed, so it works on a copy that replaces the field only on success.
 */
#include "framework/core/settings/daxo_settings_data.h"

#include <algorithm>
#include <cmath>

#include "framework/basement/utils/const_settings.h"
#include "framework/basement/utils/utils.h"
#include "platform/core/log.h"
#include "platform/device/device.h"
#include "platform/storage/json.h"

namespace Daxo {
namespace {

// Each Read answers whether the value fits the field.
template <class T>
bool Read(const Json& json, T& field) {
  return json.ReadInto(field);
}

// For an enumeration that counts up from 0.
template <class T>
bool ReadEnum(const Json& json, T& field, const std::vector<std::string>& names) {
  // The names must stand in the order of the enumeration's values. "XmlSingleRoot" and the number
  // 2 both give 2, while an unknown name gives the length of the list, which the range test
  // refuses.
  const auto index = json.IsText() ? std::ranges::find(names, json.Text()) - names.begin() : json.Int(-1);
  field = static_cast<T>(index);
  return index >= 0 && index < std::ssize(names);
}

bool Read(const Json& json, SceneManagement::TransitionMethod& method) {
  return ReadEnum(json, method, {"Default", "Tween", "None"});
}

bool Read(const Json& json, TextFormat& format) {
  return ReadEnum(json, format,
                  {"none", "JsonSingleRoot", "XmlSingleRoot", "Obsolete", "JsonSeveralRoot", "XmlSeveralRoot"});
}

bool Read(const Json& json, Languages::Language& language) {
  // The -1 marks failure, as a negative language is refused below.
  language = Utils::ToEnum(json.Text(), static_cast<Languages::Language>(json.Int(-1)));
  return static_cast<int>(language) >= 0;
}

bool Read(const Json& json, PathInfo& path) {
  return json.IsObject() && Read(json["prefix"], path.prefix) && Read(json["postfix"], path.postfix);
}

bool Read(const Json& json, Audio::AudioGroupSettings& group) {
  // One member that does not fit refuses the group, and with it the whole list of groups.
  return json.IsObject() && Read(json["isMusicLike"], group.isMusicLike) &&
         Read(json["isSoloGroup"], group.isSoloGroup) && Read(json["volume_multiplier"], group.volume_multiplier);
}

// Must stay below the overload for AudioGroupSettings. That type lives in another namespace, so an
// overload declared later would not be found for the items, and the generic Read would be taken.
template <class T>
bool Read(const Json& json, std::vector<T>& list) {
  // The target arrives holding the default items. Without this, one language read over the default
  // two would make three.
  list.clear();
  // Stops at the first item that does not fit, so a single bad item costs the whole list. An empty
  // array fits and gives an empty list.
  return json.IsArray() &&
         std::ranges::all_of(json.Items(), [&](const Json& item) { return Read(item, list.emplace_back()); });
}

// To a child, a longer fade is a screen gone dark for good.
bool IsFadeTime(float seconds) { return std::isfinite(seconds) && seconds >= 0 && seconds <= 10; }

}  // namespace

DaxoSettingsData DaxoSettingsData::FromJson(const Json& json) {
  // A field may come with its own check of the value.
  const auto read = [&](std::string_view key, auto& field, auto... fits) {
    if (!json[key].HasValue()) return;
    // The checks run only on a value that was read, and with no checks given the fold is true. A
    // transition_duration of 12 reads well but fails IsFadeTime, so the field stays at 0.5 and the
    // error is logged.
    if (auto value = field; Read(json[key], value) && (fits(value) && ...)) {
      field = std::move(value);
    } else {
      Log::Error("ProjectSettings: {} has a wrong value", key);
    }
  };
  DaxoSettingsData data;
  // Each setting needs its line here, or its value in the JSON is ignored without an error.
  read("click_btn_sound", data.click_btn_sound);
  read("audio_controller_debug", data.audio_controller_debug);
  read("audio_standard_lang", data.audio_standard_lang);
  read("audio_groups", data.audio_groups);
  read("analytics_manager_debug", data.analytics_manager_debug);
  read("android_analytics_id", data.android_analytics_id);
  read("ios_analytics_id", data.ios_analytics_id);
  read("ads_target_group", data.ads_target_group);
  read("async_load", data.async_load);
  read("transition_duration", data.transition_duration, IsFadeTime);
  read("first_scene_name", data.first_scene_name);
  read("video_player_scene_name", data.video_player_scene_name);
  read("transition_method", data.transition_method);
  read("available_languages", data.available_languages);
  read("localized_local_storage", data.localized_local_storage);
  read("locale_text_format", data.locale_text_format);
  read("localized_text_path", data.localized_text_path);
  read("asset_bundle_storage_enabled", data.asset_bundle_storage_enabled);
  read("global_bundle_storage_path", data.global_bundle_storage_path);
  read("custom_global_assets_version", data.custom_global_assets_version);
  read("asssetbundle_pathes", data.asssetbundle_pathes);
  read("popul_notify_style", data.popul_notify_style);
  read("popul_notify_background_res", data.popul_notify_background_res);
  read("experimental_logic", data.experimental_logic);
  read("portrait_orientation_only", data.portrait_orientation_only);
  read("static_awake_initialization", data.static_awake_initialization);
  read("resized_capture_hotkey", data.resized_capture_hotkey);
  read("locking_capture_aspects", data.locking_capture_aspects);
  return data;
}

// The editors borrow a phone's id, the Mac one that of iOS and the Windows one that of Android.
// Other platforms get an empty string.
std::string DaxoSettingsData::analytics_id() const {
  switch (Utils::GetTargetPlatform()) {
    case DevicePlatform::IOS:
    case DevicePlatform::MacEditor:
      return ios_analytics_id;
    case DevicePlatform::Android:
    case DevicePlatform::WindowsEditor:
      return android_analytics_id;
    default:
      return "";
  }
}

std::uint32_t DaxoSettingsData::global_assets_version() const {
  // The marker for no version folder is not a version, so callers that need a number get 1.
  if (custom_global_assets_version == PathInfo::without_version_folder) return 1;
  return custom_global_assets_version == 0 ? ConstSettings::GetVersionNumber() : custom_global_assets_version;
}

std::string DaxoSettingsData::global_assets_version_folder() const {
  // The empty string makes PathInfo leave the version folder out of an address, while a version of
  // 12 gives "12".
  return custom_global_assets_version == PathInfo::without_version_folder ? ""
                                                                          : std::to_string(global_assets_version());
}

}  // namespace Daxo
