/*
 * Keeps two clip tables keyed by lower-case name, one for the current language and one for neutral
 * sounds, and answers lookups from them. AddSound fills the tables; SetReadyLanguage records the
 * language, which is what IsLanguageReady tests, and announces it. The event lives in per-launch
 * state, so all storages share one list of listeners.
 */
#include "framework/core/localization/localization_storage.h"

#include <stdexcept>

#include "framework/basement/utils/catched_exception.h"
#include "framework/core/localization/localization_manager.h"
#include "platform/core/per_launch.h"
#include "platform/storage/text.h"

namespace Daxo::Localization {
namespace {

struct Listeners {
  SafeEvent<Languages::Language> languageLoaded;
};

ClipRef FindClip(const std::unordered_map<std::string, ClipRef>& sounds, std::string_view name) {
  const auto match = sounds.find(Strings::ToLower(name));
  return match == sounds.end() ? nullptr : match->second;
}

}  // namespace

SafeEvent<Languages::Language>& LocalizationStorage::OnLanguageLoaded() {
  return PerLaunch<Listeners>().languageLoaded;
}

Languages::Language LocalizationStorage::GetLoadedLang() const {
  return IsLanguageReady() ? loaded_lang : Languages::DetectLanguage(false);
}

bool LocalizationStorage::TryGetSoundLang(std::string_view name, ClipRef& clip) const {
  clip = FindClip(language_sounds, name);
  return clip != nullptr;
}

bool LocalizationStorage::TryGetSoundNonLang(std::string_view name, ClipRef& clip) const {
  clip = FindClip(nonlanguage_sounds, name);
  return clip || nonlanguage_sounds.empty();
}

void LocalizationStorage::AddSound(ClipRef clip, bool multilanguage) {
  Sounds& sounds = multilanguage ? language_sounds : nonlanguage_sounds;
  // emplace keeps an existing entry, so the first clip of a name wins: after "Hello", a clip
  // "HELLO" is logged and dropped. A null clip is skipped without a log.
  if (!clip || sounds.emplace(Strings::ToLower(clip->Name()), clip).second) return;
  Utils::LogException(std::invalid_argument("the name is taken"),
                      "LocalizationManager: Can't add sound [" + clip->Name() + "]");
}

void LocalizationStorage::SetReadyLanguage(Language lang) {
  loaded_lang = lang;
  LocalizationManager::InitLanguageText(lang);
  Languages::SaveSetting(lang);
  // Listeners run last, so GetLoadedLang already answers with the new language when they ask.
  OnLanguageLoaded().Invoke(lang);
}

}  // namespace Daxo::Localization
