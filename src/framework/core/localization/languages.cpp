/*
 * Ties language numbers, names and the project's settings together, and chooses the language to
 * start with. Detection tries the stored number, then the device's language, then a related
 * language, then the main one. Reading or switching the current language is passed on to
 * LocalizationManager, which in turn falls back on the detection here while it has no storage.
 */
#include "framework/core/localization/languages.h"

#include <algorithm>

#include "framework/basement/events/next_frame_call.h"
#include "framework/core/localization/localization_manager.h"
#include "framework/core/settings/daxo_settings.h"
#include "platform/core/log.h"
#include "platform/device/device.h"
#include "platform/storage/prefs.h"

using Language = Languages::Language;
using enum Languages::Language;

namespace {

// DetectLanguage accepts a stored number only if it is listed here, so a new enumerator needs its
// entry too.
constexpr Daxo::EnumName kNames[] = {
    {None, "None"},
    {Arabic, "Arabic"},
    {Belarusian, "Belarusian"},
    {Catalan, "Catalan"},
    {Chinese, "Chinese"},
    {Czech, "Czech"},
    {Danish, "Danish"},
    {Dutch, "Dutch"},
    {English, "English"},
    {Finnish, "Finnish"},
    {French, "French"},
    {German, "German"},
    {Greek, "Greek"},
    {Hebrew, "Hebrew"},
    {Indonesian, "Indonesian"},
    {Italian, "Italian"},
    {Japanese, "Japanese"},
    {Korean, "Korean"},
    {Norwegian, "Norwegian"},
    {Polish, "Polish"},
    {Portuguese, "Portuguese"},
    {Romanian, "Romanian"},
    {Russian, "Russian"},
    {Spanish, "Spanish"},
    {Swedish, "Swedish"},
    {Thai, "Thai"},
    {Turkish, "Turkish"},
    {Ukrainian, "Ukrainian"},
    {Vietnamese, "Vietnamese"},
    {Hindi, "Hindi"},
};

int IndexIn(const std::vector<Language>& list, Language lang) {
  const auto match = std::ranges::find(list, lang);
  return match == list.end() ? -1 : static_cast<int>(match - list.begin());
}

}  // namespace

std::span<const Daxo::EnumName> EnumNames(Language) { return kNames; }

const std::vector<Language>& Languages::available_languages() {
  return Daxo::DaxoSettings::settings().available_languages;
}

bool Languages::IsAvailable(Language lang) { return IndexIn(available_languages(), lang) >= 0; }

int Languages::IndexOfLocalStorage(Language lang) {
  // None is ruled out before the search, so it gives -1 even if the settings list contains it.
  return lang == None ? -1 : IndexIn(Daxo::DaxoSettings::settings().localized_local_storage, lang);
}

// A language without a relative comes back unchanged, so the caller still has to check that the
// answer is available.
Language Languages::GetOverrideLanguage(Language target) {
  if (target == Belarusian || target == Ukrainian) return Russian;
  return target == Catalan ? Spanish : target;
}

Language Languages::GetMainLanguage() {
  // The empty list is dealt with first, which is what makes front() valid in the other branch.
  return available_languages().empty() || IsAvailable(English) ? English : available_languages().front();
}

const std::string& Languages::GetOSLanguage() { return Device::Language(); }

Language Languages::GetSystemLanguage() {
  if (Device::IsDebugBuild()) Log::Debug("Device language is {}", GetOSLanguage());
  return Daxo::Utils::ToEnum(GetOSLanguage(), English);
}

Language Languages::DetectLanguage(bool checkAvailable) {
  // A number that names no language would leave the game without a voice for good.
  const auto stored = static_cast<Language>(Prefs::GetInt(settings_lang_pref));
  // For example, 30 gives Russian even if the project no longer offers it, while 2 has no entry in
  // kNames and is passed over.
  if (stored != None && std::ranges::count(kNames, static_cast<int>(stored), &Daxo::EnumName::value)) return stored;
  const Language spoken = GetSystemLanguage();
  if (!checkAvailable || IsAvailable(spoken)) return spoken;
  // A Ukrainian device gets Russian where that is offered; with only English and German on offer
  // it gets English.
  const Language related = GetOverrideLanguage(spoken);
  return IsAvailable(related) ? related : GetMainLanguage();
}

bool Languages::IsMuslim() {
  // Compared as the device's own names, since several of them, such as Kazakh and Bengali, have no
  // enumerator to convert to.
  constexpr std::string_view names[] = {"Kazakh",  "Albanian",   "Kyrgyz", "Sinhala",
                                        "Turkish", "Indonesian", "Arabic", "Bengali"};
  return std::ranges::find(names, GetOSLanguage()) != std::end(names);
}

Language Languages::GetLanguage() { return Daxo::LocalizationManager::GetLanguage(); }
std::string Languages::GetLanguageName() { return Daxo::Utils::NameOf(GetLanguage()); }

Language Languages::GetNextLanguage() {
  const std::vector<Language>& available = available_languages();
  const Language current = GetLanguage();
  const int index = IndexIn(available, current);
  // The last language wraps to the first: with three, index 2 gives (2 + 1) % 3 = 0. A current
  // language outside the list stays as it is, which also keeps an empty list away from the modulo.
  return index < 0 ? current : available[(index + 1) % available.size()];
}

void Languages::SetLanguage(Language lang) {
  if (Device::IsDebugBuild()) Log::Debug("Languages: SetLanguage to {}", Daxo::Utils::NameOf(lang));
  Daxo::LocalizationManager::SetLanguage(lang);
}

// A name that matches no available language is ignored without a message.
void Languages::SetLanguageByName(std::string_view lname) {
  const auto match = std::ranges::find(available_languages(), lname, &Daxo::Utils::NameOf<Language>);
  if (match != available_languages().end()) SetLanguage(*match);
}

Daxo::SafeEvent<Language>& Languages::OnLangChange() { return Daxo::LocalizationManager::OnLanguageLoaded(); }

// Stores the choice without switching to it; DetectLanguage is what reads the number back.
void Languages::SaveSetting(Language lang) {
  Prefs::SetInt(settings_lang_pref, static_cast<int>(lang));
  Daxo::NextFrameCall::SavePrefs();
}
