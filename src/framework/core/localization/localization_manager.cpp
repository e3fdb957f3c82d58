/*
 * Keeps the clip storage and the current text table for one launch and answers lookups from them.
 * The two are loaded apart: a language switch goes to the storage, while InitLanguageText starts a
 * job whose callback puts the table in place, so for a while they may be in different languages.
 * Initialize has to come before switching or using sounds, which otherwise log an error;
 * GetLanguage works without it.
 */
#include "framework/core/localization/localization_manager.h"

#include "framework/core/localization/loadable_lang_text.h"
#include "framework/core/settings/daxo_settings.h"
#include "platform/core/log.h"
#include "platform/core/per_launch.h"

namespace Daxo {
namespace {

using Language = Languages::Language;
using Localization::LocalizationStorage;
using Localization::LocalizationText;

struct Current {
  std::unique_ptr<LocalizationStorage> storage;
  std::shared_ptr<LocalizationText> text;
  // The language last asked for, which differs from that of the table in use while a job is
  // running or after it has failed.
  Language wantedText = Language::None;
};

Current& State() { return PerLaunch<Current>(); }

bool RequireStorage() {
  if (!State().storage) Log::Error("LocalizationManager: storage is not initialized!");
  return State().storage != nullptr;
}

void ResultLoadTextHandler(std::shared_ptr<LocalizationText> result, bool successfully, Language lang) {
  // The player has switched again while this table was on its way.
  if (lang != State().wantedText) return;
  if (successfully) {
    // The language travels inside the table, so loaded_text_lang() changes together with the text.
    result->loaded_lang = lang;
    State().text = std::move(result);
    return;
  }
  // If French fails and the main language is English, English is requested next. A failure of
  // English itself ends the chain, and the table that was in use before stays.
  if (lang != Languages::GetMainLanguage()) LocalizationManager::InitLanguageText(Languages::GetMainLanguage());
  Log::Warning("LocalizationManager: Text file for {} not found !", Utils::NameOf(lang));
}

}  // namespace

void LocalizationManager::Initialize(std::unique_ptr<LocalizationStorage> storage_handler, Language target) {
  // Stored before a language is prepared, so that code reached from InitLanguage already finds the
  // storage through the manager.
  State().storage = std::move(storage_handler);
  if (target == Language::None) {
    storage()->InitLanguage();
  } else {
    storage()->InitLanguage(target);
  }
}

void LocalizationManager::SetLanguage(Language lang) {
  if (RequireStorage()) storage()->InitLanguage(lang);
}

Language LocalizationManager::GetLanguage() {
  // Before there is a storage the language is detected without regard to what the project offers,
  // so built-in messages can follow the device.
  return storage() ? storage()->GetLoadedLang() : Languages::DetectLanguage(false);
}

SafeEvent<Language>& LocalizationManager::OnLanguageLoaded() { return LocalizationStorage::OnLanguageLoaded(); }
const LocalizationText* LocalizationManager::localization_text() { return State().text.get(); }
LocalizationStorage* LocalizationManager::storage() { return State().storage.get(); }
Language LocalizationManager::loaded_text_lang() { return State().text ? State().text->loaded_lang : Language::None; }

std::string LocalizationManager::GetString(std::string_view key, std::string_view defValue) {
  return State().text ? State().text->Get(key, defValue) : std::string(defValue);
}

std::string LocalizationManager::GetString(std::string_view key) {
  if (State().text) return State().text->Get(key);
  if (DaxoSettings::settings().locale_text_format == TextFormat::none) {
    Log::Error(
        "LocalizationManager: Localization Text format is not selected! You can select format in "
        "Window/DaxoSettings/Resource. Impossible to get a string [{}].",
        key);
  } else {
    Log::Error("LocalizationManager: Impossible to get a string [{}]. LocalizationText is empty now!", key);
  }
  return LocalizationText::empty;
}

void LocalizationManager::AddSound(ClipRef clip, bool multilanguage) {
  if (RequireStorage()) storage()->AddSound(std::move(clip), multilanguage);
}

ClipRef LocalizationManager::GetSound(std::string_view name) {
  ClipRef clip;
  // A missing storage also ends here with a null clip, as RequireStorage has already logged the
  // reason and a second error would mislead.
  if (!RequireStorage() || storage()->TryGetSoundLang(name, clip) || storage()->TryGetSoundNonLang(name, clip)) {
    return clip;
  }
  Log::Error("LocalizationManager: Sound [{}] not found!", name);
  return nullptr;
}

std::string LocalizationManager::FileExtension(TextFormat format) {
  if (IsJson(format)) return ".json";
  // A format that is neither JSON nor XML adds nothing to the address.
  return IsXml(format) ? ".xml" : "";
}

void LocalizationManager::InitLanguageText(Language lang) {
  const DaxoSettingsData& settings = DaxoSettings::settings();
  // Set before the early return on purpose: with English loaded and French on its way, switching
  // back to English starts no job, yet the late French table must still be dropped.
  State().wantedText = lang;
  if (settings.locale_text_format == TextFormat::none || loaded_text_lang() == lang) return;
  std::make_shared<Localization::LoadableLangText>(settings.localized_text_path, settings.locale_text_format,
                                                   &ResultLoadTextHandler, lang)
      ->LoadOnZeroScene();
}

}  // namespace Daxo
