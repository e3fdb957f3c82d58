#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "framework/core/localization/languages.h"
#include "platform/sound/sound_clip.h"

namespace Daxo::Localization {

// The clips of the loaded language and the language-neutral ones, by lower-case name.
class LocalizationStorage {
 public:
  using Language = Languages::Language;

  static SafeEvent<Language>& OnLanguageLoaded();

  virtual ~LocalizationStorage() = default;

  // Makes the detected language ready.
  virtual void InitLanguage() = 0;
  virtual void InitLanguage(Language required_lang) = 0;
  virtual Language GetLoadedLang() const;
  virtual bool IsLanguageReady() const { return loaded_lang != Language::None; }
  virtual bool TryGetSoundLang(std::string_view name, ClipRef& clip) const;
  // Without any neutral clips the answer is true, with no clip.
  virtual bool TryGetSoundNonLang(std::string_view name, ClipRef& clip) const;

  void AddSound(ClipRef clip, bool multilanguage);

 protected:
  using Sounds = std::unordered_map<std::string, ClipRef>;

  void SetReadyLanguage(Language lang);

  Sounds language_sounds;
  Sounds nonlanguage_sounds;
  Language loaded_lang = Language::None;
};

}  // namespace Daxo::Localization
