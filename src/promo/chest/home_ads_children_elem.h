#pragma once

#include <functional>
#include <string>

#include "platform/motion/particles.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/visuals/alpha_group.h"
#include "platform/ui/visuals/image.h"

namespace Daxo::PopularNotify {

// One of the chest's cards: a tap turns it over to show an app, and another opens that app's store page.
class HomeAdsChildrenElem final : public Component {
 public:
  void Init(const Picture& marketSprite, const Picture& closedSprite, const Picture& openedSprite, bool isReadyToOpen);
  // Without an icon the card hides.
  void SetContent(const std::string& alias, const Picture& icon);
  void OnPointerClick();

  bool isOpen() const { return open_; }
  bool WaitsToBeOpened() const { return GetNode().IsShown() && !targetAlias.empty() && !open_; }

  // May refuse.
  std::function<bool(const std::string& alias)> OnOpenMarket;
  Action OnOpenCard;

  Ref<ui::Image> gameIcon;
  Ref<ui::Image> panelIcon;
  Ref<ui::Image> glassIcon;
  Ref<ui::AlphaGroup> contentGroup;
  Ref<ui::Image> marketIcon;
  Ref<Particles> lightParticle;
  Ref<ui::Button> button;

 private:
  Routine OpenContentAction();
  // Around the upright axis, which on a flat screen only narrows the card.
  void SetTurn(float degrees);
  void OpenMarket();

  Picture openSprite;
  std::string targetAlias;
  bool open_ = false;
};

}  // namespace Daxo::PopularNotify
