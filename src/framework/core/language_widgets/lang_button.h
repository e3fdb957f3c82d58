#pragma once

#include <vector>

#include "framework/core/language_widgets/language_follower.h"
#include "platform/ui/visuals/image.h"

namespace Daxo::Localization {

// Shows the current language's icon in the image on its node.
class LangButton : public LanguageFollower {
 public:
  // Each is named after its language, in any letter case: "menu/flags/english".
  std::vector<Picture> lang_array;
  Ref<Node> toggles_parrent;
  Builder toggle_template;

  // A language without an icon changes nothing.
  void SetSprite(Languages::Language lang);
  Picture GetLangSprite(Languages::Language lang) const;
  ui::Image& GetButtonImage() const { return *img_; }

  void ParseIcons();
  // Replaces the children of `toggles_parrent` with one toggle for each icon.
  void SpawnToggles();

  void Refresh(Languages::Language lang) override { SetSprite(lang); }

 private:
  struct Icon {
    Languages::Language lang;
    Picture picture;
  };

  void OnWake() override;
  Picture FindIcon(Languages::Language lang) const;
  void BuildToggle(Node& node, const Icon& icon) const;

  Ref<ui::Image> img_;
  std::vector<Icon> lang_icons_;
};

}  // namespace Daxo::Localization
