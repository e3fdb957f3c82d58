#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "framework/core/localization/languages.h"
#include "framework/core/localization/localization_storage.h"
#include "framework/core/localization/localization_text.h"
#include "framework/core/localization/text_format.h"
#include "platform/sound/sound_clip.h"

namespace Daxo {

// Texts and voice clips in the current language. Every failure is logged and answered with a neutral value.
class LocalizationManager {
 public:
  using Language = Languages::Language;

  // Makes `target` ready, or else the detected language.
  static void Initialize(std::unique_ptr<Localization::LocalizationStorage> storage_handler,
                         Language target = Language::None);
  static void SetLanguage(Language lang);
  static Language GetLanguage();
  // Raised when a language's clips are ready. A text table that has to be downloaded comes later, without an event.
  static SafeEvent<Language>& OnLanguageLoaded();

  // Both may be null.
  static const Localization::LocalizationText* localization_text();
  static Localization::LocalizationStorage* storage();
  static Language loaded_text_lang();

  static std::string GetString(std::string_view key, std::string_view defValue);
  static std::string GetString(std::string_view key);

  static void AddSound(ClipRef clip, bool multilanguage);
  // The language's clip of that name in any letter case, else the language-neutral one, else null.
  static ClipRef GetSound(std::string_view name);

  static std::string FileExtension(TextFormat format);
  // For the storage: starts loading the language's text table.
  static void InitLanguageText(Language lang);
};

}  // namespace Daxo
