#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/basement/events/safe_event.h"
#include "framework/basement/utils/enum_names.h"

// Which languages the project offers, which one the device speaks and which one is in use.
class Languages {
 public:
  // The preferences store the numbers; the names are those of clip folders and text tables.
  enum class Language {
    None = 0,
    Arabic = 1,
    Belarusian = 3,
    Catalan = 5,
    Chinese = 6,
    Czech = 7,
    Danish = 8,
    Dutch = 9,
    English = 10,
    Finnish = 13,
    French = 14,
    German = 15,
    Greek = 16,
    Hebrew = 17,
    Indonesian = 20,
    Italian = 21,
    Japanese = 22,
    Korean = 23,
    Norwegian = 26,
    Polish = 27,
    Portuguese = 28,
    Romanian = 29,
    Russian = 30,
    Spanish = 34,
    Swedish = 35,
    Thai = 36,
    Turkish = 37,
    Ukrainian = 38,
    Vietnamese = 39,
    Hindi = 50,
  };

  static constexpr char settings_lang_pref[] = "CurrentLanguage";

  static const std::vector<Language>& available_languages();
  static bool IsAvailable(Language lang);
  // -1 unless the language's files ship with the app.
  static int IndexOfLocalStorage(Language lang);
  // The language that speakers of `target` are likeliest to understand.
  static Language GetOverrideLanguage(Language target);
  static Language GetMainLanguage();

  static Language GetSystemLanguage();
  // The stored choice, even one no longer available; else the device's language or its best available stand-in.
  static Language DetectLanguage(bool checkAvailable = true);
  static bool IsMuslim();

  static Language GetLanguage();
  static std::string GetLanguageName();
  static Language GetNextLanguage();
  static void SetLanguage(Language lang);
  static void SetLanguageByName(std::string_view lname);
  static Daxo::SafeEvent<Language>& OnLangChange();
  static void SaveSetting(Language lang);

 private:
  static const std::string& GetOSLanguage();
};

std::span<const Daxo::EnumName> EnumNames(Languages::Language);
