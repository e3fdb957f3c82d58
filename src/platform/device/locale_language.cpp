/*
 * Finds the user's locale in the environment, cuts it down to its language code and looks that up
 * in a table of English names.
 */
#include "platform/device/locale_language.h"

#include <cstdlib>
#include <string_view>

namespace {

struct LanguageName {
  std::string_view code, name;
};

constexpr LanguageName kLanguages[] = {
    {"ar", "Arabic"},   {"be", "Belarusian"}, {"bn", "Bengali"},    {"ca", "Catalan"},    {"cs", "Czech"},
    {"da", "Danish"},   {"de", "German"},     {"el", "Greek"},      {"es", "Spanish"},    {"fi", "Finnish"},
    {"fr", "French"},   {"he", "Hebrew"},     {"hi", "Hindi"},      {"id", "Indonesian"}, {"it", "Italian"},
    {"ja", "Japanese"}, {"kk", "Kazakh"},     {"ko", "Korean"},     {"ky", "Kyrgyz"},     {"nb", "Norwegian"},
    {"nl", "Dutch"},    {"nn", "Norwegian"},  {"pl", "Polish"},     {"pt", "Portuguese"}, {"ro", "Romanian"},
    {"ru", "Russian"},  {"si", "Sinhala"},    {"sq", "Albanian"},   {"sv", "Swedish"},    {"th", "Thai"},
    {"tr", "Turkish"},  {"uk", "Ukrainian"},  {"vi", "Vietnamese"}, {"zh", "Chinese"},
};

std::string_view Locale() {
  // The order is that of POSIX: LC_ALL overrides the category, and LANG is the last resort. A
  // variable that is set but empty counts as unset.
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    if (const char* value = std::getenv(variable); value && *value) return value;
  }
  return {};
}

}  // namespace

std::string LocaleLanguage() {
  const std::string_view locale = Locale();
  for (const auto& [code, name] : kLanguages) {
    // The code ends at the territory, encoding or modifier: "pt_BR.UTF-8" gives "pt". Without any
    // of these marks the whole text is compared.
    if (code == locale.substr(0, locale.find_first_of("_.@"))) return std::string(name);
  }
  // English has no row in the table, so "en" ends here along with "C", an empty locale and
  // unlisted codes.
  return "English";
}
