/*
 * Maps pictures to languages by their names, shows the one for the current language and builds a
 * toggle for each. ParseIcons fills the table on waking, and the lookups and SpawnToggles read
 * from it. After a change to lang_array, ParseIcons has to be called again, since SpawnToggles
 * parses only when the table is empty.
 */
#include "framework/core/language_widgets/lang_button.h"

#include "framework/core/language_widgets/lang_toggle.h"
#include "platform/core/log.h"

namespace Daxo::Localization {

using Language = Languages::Language;

void LangButton::SetSprite(Language lang) {
  if (Picture icon = FindIcon(lang)) img_->picture = std::move(icon);
}

Picture LangButton::GetLangSprite(Language lang) const {
  Picture icon = FindIcon(lang);
  if (!icon) Log::Error("No language icon for {}", Utils::NameOf(lang));
  return icon;
}

void LangButton::ParseIcons() {
  lang_icons_.clear();
  for (const Picture& picture : lang_array) {
    if (!picture) continue;
    // "menu/flags/english" gives "english". Without a slash rfind returns npos, and adding 1 wraps
    // to 0, so the whole name is kept.
    const std::string name = picture.Name().substr(picture.Name().rfind('/') + 1);
    const Language lang = Utils::ToEnum(name, Language::None);
    const auto known = std::ranges::find(lang_icons_, lang, &Icon::lang);
    if (lang == Language::None) {
      Log::Error("LangButton: Key are not language {}", name);
    } else if (known != lang_icons_.end()) {
      // Of two pictures for one language the later wins, in the place of the first.
      known->picture = picture;
    } else {
      lang_icons_.push_back({lang, picture});
    }
  }
}

void LangButton::SpawnToggles() {
  if (!toggles_parrent || !toggle_template) return;
  if (lang_icons_.empty()) ParseIcons();
  // Walks a copy, because destroying children may change the list being walked.
  for (Node* old : std::vector(toggles_parrent->Children())) old->Hide().Destroy();
  for (const Icon& icon : lang_icons_) {
    toggles_parrent->Spawn(Utils::NameOf(icon.lang), [&](Node& node) { BuildToggle(node, icon); });
  }
}

void LangButton::OnWake() {
  img_ = GetNode().Get<ui::Image>();
  ParseIcons();
}

Picture LangButton::FindIcon(Language lang) const {
  const auto icon = std::ranges::find(lang_icons_, lang, &Icon::lang);
  return icon == lang_icons_.end() ? Picture() : icon->picture;
}

void LangButton::BuildToggle(Node& node, const Icon& icon) const {
  toggle_template(node);
  node.SetScale(1);
  auto* toggle = node.Get<ui::Toggle>();
  if (!toggle) return;
  if (auto* face = node.Get<ui::Image>()) face->picture = icon.picture;
  if (auto* choice = node.Get<LangToggle>()) choice->lang = icon.lang;
  if (auto* set = toggles_parrent->Get<ui::ToggleSet>()) toggle->Join(*set);
}

}  // namespace Daxo::Localization
