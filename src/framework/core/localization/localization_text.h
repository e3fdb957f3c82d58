#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/localization/languages.h"
#include "framework/core/localization/text_format.h"

namespace Daxo::Localization {

struct LocalTextData {
  std::string key;
  std::string text;
};

// The user texts of one language.
struct LocalizationText {
  static constexpr char empty[] = "####";

  // `lang_key` names the column to take from a CSV table. Throws ParseError for a text that is rejected.
  static std::shared_ptr<LocalizationText> Parse(std::string_view content, TextFormat format,
                                                 const std::string& lang_key);
  // The same, with a rejected text leaving `result` null.
  static bool TryParse(std::string_view content, TextFormat format, std::shared_ptr<LocalizationText>& result,
                       const std::string& lang_key);

  // The first entry of that key, else a default that is not empty, else an error and `empty`.
  std::string Get(std::string_view key, std::string_view defVal = "") const;

  Languages::Language loaded_lang = Languages::Language::None;
  std::vector<LocalTextData> data;
};

}  // namespace Daxo::Localization
