#pragma once

#include "framework/core/localization/languages.h"
#include "platform/sound/sound_source.h"
#include "promo/chest/home_ads_children_elem.h"
#include "promo/chest/home_children_ads_data.h"

namespace Daxo::PopularNotify {

class HomeAdsBox;

struct LocalizationAudio {
  Languages::Language lang;
  ClipRef clip;
};

// The cards that come out of the chest.
class HomeChildrenBox final : public Component {
 public:
  void InitAds();
  void InitContent(const HomeChildrenAdsData& data);
  // Without cards it waits a little for them, and then leaves the chest.
  void Show();
  void UnlockItems();
  // Agrees only once.
  bool OnOpenMarket(const std::string& alias);

  Ref<HomeAdsBox> adsBox;
  // Builds a node that has a HomeAdsChildrenElem.
  Builder gamePanelElemPrefab;
  // Behind the cards. A tap on it becomes the way out, and its children are then shown to say so.
  Ref<Node> blocker;
  Ref<Node> gamesContainer;
  Picture zorbuLogo;
  Picture otherLogo;
  Picture openSprite;
  std::vector<LocalizationAudio> soundsOnShowIcons;

 private:
  void OnWake() override;
  void OnAppPause(bool paused) override;

  Routine LeaveOnArrival();
  void AddCard(std::size_t slot);
  void WaitForCards();
  void SkipShow();
  void PlayShowVoice();
  void OnOpenCard();

  Picture marketIcon;
  std::vector<Ref<HomeAdsChildrenElem>> elements;
  HomeChildrenAdsData contentAds;
  Ref<SoundSource> audioSource;
  bool isMarketOpen = false;
  bool isReadyToOpen = false;
  bool openAutomatic = false;
};

}  // namespace Daxo::PopularNotify
