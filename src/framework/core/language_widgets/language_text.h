#pragma once

#include <string>

#include "framework/core/language_widgets/language_follower.h"

namespace Daxo::Localization {

// Fills the label on its node from the text table, by key.
class LanguageTextKey : public LanguageFollower {
 public:
  std::string text_key;
  // Shown when the table lacks the key. When empty, it is taken from the label.
  std::string defaultValue;

  void Refresh(Languages::Language any_lang) override;
};

// The same for one of the framework's own texts, which have no default.
class LanguageText final : public LanguageFollower {
 public:
  enum class AliasNames { play_btn = 0 };

  AliasNames alias = AliasNames::play_btn;

  void Refresh(Languages::Language any_lang) override;
};

std::span<const EnumName> EnumNames(LanguageText::AliasNames);

}  // namespace Daxo::Localization
