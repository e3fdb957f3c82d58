/*
 * Looks up a text on each refresh and writes it to the label, by a free key or by an enum value's
 * name.
 */
#include "framework/core/language_widgets/language_text.h"

#include "platform/ui/visuals/label.h"

namespace Daxo::Localization {

void LanguageTextKey::Refresh(Languages::Language /*any_lang*/) {
  const Ref<ui::Label> label = GetNode().Get<ui::Label>();
  // Must come before the label is overwritten, or a translation would be taken for the default.
  if (defaultValue.empty()) defaultValue = label->text;
  label->text = LocalizationManager::GetString(text_key, defaultValue);
}

void LanguageText::Refresh(Languages::Language /*any_lang*/) {
  const Ref<ui::Label> label = GetNode().Get<ui::Label>();
  label->text = LocalizationManager::GetString(Utils::NameOf(alias));
}

std::span<const EnumName> EnumNames(LanguageText::AliasNames) {
  static constexpr EnumName kNames[] = {{LanguageText::AliasNames::play_btn, "play_btn"}};
  return kNames;
}

}  // namespace Daxo::Localization
