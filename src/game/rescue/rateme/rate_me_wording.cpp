/*
 * Builds a table with a text and a clip for the languages named in the resources, and answers from
 * it in the current language. Both loaders fill the same entries by name, so their order does not
 * matter. Text falls back by whole entry, while audio falls back once more, to English, when the
 * chosen entry has no clip.
 */
#include "game/rescue/rateme/rate_me_wording.h"

#include <map>

#include "framework/core/localization/languages.h"
#include "platform/core/per_launch.h"
#include "platform/storage/resources.h"
#include "platform/storage/text.h"

namespace RateMePlugin::RateMeModule {
namespace {

using Language = Languages::Language;

constexpr std::string_view clip_prefix = "rateme";

class Wording {
 public:
  Wording() {
    LoadTexts();
    LoadClips();
  }

  const LocalisedData& English() const { return localised_data.at(Language::English); }

  const LocalisedData& Current() const {
    Language language = Languages::GetLanguage();
    const bool readsRussian = language == Language::Ukrainian || language == Language::Belarusian;
    // Without an entry of its own, Ukrainian tries Russian first; if that is missing too, the next
    // line turns to English.
    if (readsRussian && !localised_data.contains(language)) language = Language::Russian;
    return localised_data.contains(language) ? localised_data.at(language) : English();
  }

 private:
  void LoadTexts() {
    const std::string text = Resources::Text("RateMeModuleRes/RateMeText").value_or("");
    // A "\r\n" becomes two breaks, and the empty line between them has no colon and is skipped.
    for (const std::string& line : Strings::Split(Strings::Replace(text, "\r", "\n"), '\n')) {
      const auto colon = line.find(':');
      if (colon == line.npos) continue;
      // Only the first colon divides: "English:Rate us: now" gives the text "Rate us: now". A
      // later line for the same language wins.
      if (LocalisedData* entry = EntryFor(line.substr(0, colon))) entry->txt = line.substr(colon + 1);
    }
  }

  void LoadClips() {
    for (const ClipRef& clip : SoundClip::LoadAll("RateMeModuleRes")) {
      // From "rateme_English_2" the second part names the language; further parts are ignored.
      const auto parts = Strings::Split(clip->Name(), '_');
      if (parts.size() < 2 || parts[0] != clip_prefix) continue;
      if (LocalisedData* entry = EntryFor(parts[1])) entry->audio = clip;
    }
  }

  // Made when missing; null unless the name is exactly that of a language.
  LocalisedData* EntryFor(std::string_view name) {
    for (const Daxo::EnumName& language : EnumNames(Language{})) {
      if (language.name == name) return &localised_data[static_cast<Language>(language.value)];
    }
    return nullptr;
  }

  std::map<Language, LocalisedData> localised_data;
};

}  // namespace

std::string LocalisedData::ToString() const {
  return "[audio = " + (audio ? audio->Name() : "") + "], [txt = " + txt + "]";
}

std::string GetLocalisedText() { return PerLaunch<Wording>().Current().txt; }

ClipRef GetLocalisedAudio() {
  const Wording& wording = PerLaunch<Wording>();
  const ClipRef& clip = wording.Current().audio;
  return clip ? clip : wording.English().audio;
}

}  // namespace RateMePlugin::RateMeModule
