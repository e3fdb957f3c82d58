/*
 * Deals a few app cards out of the chest and moves on to the next scene when the player is done
 * with them. The data and the call to Show may come in either order: InitContent adds the cards
 * and then calls Show itself if that was already waiting. Show grows the cards in, UnlockItems
 * makes them clickable, and OnOpenCard puts the way out on the blocker once no card still waits to
 * be opened.
 */
#include "promo/chest/home_children_box.h"

#include <algorithm>

#include "audio/audio_controller.h"
#include "framework/basement/events/delayed_call_handler.h"
#include "framework/basement/utils/utils.h"
#include "framework/core/controls/pointer_click.h"
#include "framework/core/scene_loading/scene_loader_base.h"
#include "framework/core/settings/daxo_settings.h"
#include "framework/core/utility/do_smooth_instruction.h"
#include "platform/render/display.h"
#include "promo/chest/home_ads_base_offer.h"
#include "promo/chest/home_ads_box.h"

namespace Daxo::PopularNotify {
namespace {

constexpr float kSecondsToWaitForCards = 2;
constexpr float kSecondsToScaleIn = 1.5f;

// Returns slot numbers, since a card's icon address is looked up by the same number. With alias
// {"a", "", "b"} and a countShow of 3, slots 0 and 2 are left: a wide screen gets both, a tall one
// gets either. A negative countShow would become a huge size here, but InitContent turns it away
// first.
std::vector<std::size_t> DealSlots(const HomeChildrenAdsData& data) {
  std::vector<std::size_t> slots;
  for (std::size_t slot = 0; slot < data.alias.size(); ++slot) {
    if (!data.alias[slot].empty()) slots.push_back(slot);
  }
  const bool single = Display::Height() > Display::Width() || HomeAdsBaseOffer::nextShowByOpenNotify();
  slots = Utils::Shuffle(slots);
  slots.resize(std::min<std::size_t>(slots.size(), single ? 1 : data.countShow));
  return slots;
}

}  // namespace

void HomeChildrenBox::OnWake() {
  marketIcon = Picture::Named(HomeChildrenAdsData::GetMarketIconResourcesPath());
  audioSource = GetNode().GetOrAdd<SoundSource>();
}

void HomeChildrenBox::InitAds() { HomeChildrenAdsData::LoadAsync({this, &HomeChildrenBox::InitContent}); }

void HomeChildrenBox::InitContent(const HomeChildrenAdsData& data) {
  if (data.countShow <= 0) {
    Run(LeaveOnArrival());
    return;
  }
  contentAds = data;
  for (const std::size_t slot : DealSlots(data)) AddCard(slot);
  if (openAutomatic) Show();
}

// In the scene's first frame the loader is still busy with the switch that led here, and would refuse another.
Routine HomeChildrenBox::LeaveOnArrival() {
  while (SceneManagement::SceneLoaderBase::IsLoadingLevel()) co_await NextFrame();
  adsBox->SwitchToNextScene();
}

void HomeChildrenBox::AddCard(std::size_t slot) {
  auto& card = *gamesContainer->Spawn("Card", gamePanelElemPrefab).Get<HomeAdsChildrenElem>();
  // The card joins the list before its content is asked for, because a cached icon arrives inside
  // LoadContent and OnOpenCard then looks through the list.
  elements.emplace_back(card);
  card.Init(marketIcon, DaxoSettings::settings().ads_target_group.empty() ? zorbuLogo : otherLogo, openSprite,
            isReadyToOpen);
  card.OnOpenMarket = [self = Ref(this)](const std::string& alias) { return self && self->OnOpenMarket(alias); };
  card.OnOpenCard = {this, &HomeChildrenBox::OnOpenCard};
  const auto setContent = [this, &card](const std::string& alias, const Picture& icon) {
    card.SetContent(alias, icon);
    // The card that everything waited for may just have been withdrawn.
    OnOpenCard();
  };
  contentAds.LoadContent(slot, {&card, setContent});
}

void HomeChildrenBox::Show() {
  if (elements.empty()) return WaitForCards();
  // Disarms the timer that WaitForCards may have started, or SkipShow would leave while the cards
  // are on view.
  openAutomatic = false;
  if (std::ranges::none_of(elements, [](const auto& card) { return card->GetNode().IsShown(); })) {
    return adsBox->SwitchToNextScene();
  }
  gamesContainer->Show();
  blocker->Show();
  PlayShowVoice();
  const Handler<float> grow{this, [this](float scale) { gamesContainer->SetScale(scale); }};
  // The container's own scale is read before the first step shrinks it to 0, and is what it grows
  // back to.
  Run(DoSmoothInstruction(0.0f, gamesContainer->Scale().x, kSecondsToScaleIn, grow)
          .SetUnscaleTime(true)
          .OnComplete({this, &HomeChildrenBox::UnlockItems})
          .Steps());
  HomeAdsBaseOffer::nextShowByOpenNotify() = false;
}

void HomeChildrenBox::WaitForCards() {
  // A second Show during the wait finds the flag set and starts no second timer.
  if (std::exchange(openAutomatic, true)) return;
  DelayedCallHandler::Invoke({this, &HomeChildrenBox::SkipShow}, kSecondsToWaitForCards);
}

void HomeChildrenBox::SkipShow() {
  if (std::exchange(openAutomatic, false)) adsBox->SwitchToNextScene();
}

void HomeChildrenBox::PlayShowVoice() {
  const auto& effects = AudioController::GetGroup(StreamGroup::FX);
  if (effects.IsMuted()) return;
  for (const auto language : {Languages::GetLanguage(), Languages::Language::English}) {
    const auto voice = std::ranges::find(soundsOnShowIcons, language, &LocalizationAudio::lang);
    if (voice == soundsOnShowIcons.end()) continue;
    audioSource->SetClip(voice->clip);
    audioSource->SetLoop(false);
    audioSource->SetVolume(effects.Volume());
    return audioSource->Play();
  }
}

void HomeChildrenBox::UnlockItems() {
  isReadyToOpen = true;
  for (const auto& card : elements) card->button->interactable = true;
  // If no card is waiting, for example when none got its icon, no tap on a card will follow, so
  // the way out is opened from here.
  OnOpenCard();
}

// A card without its icon can never open, so it must not keep the player here.
void HomeChildrenBox::OnOpenCard() {
  // The click handler doubles as the mark that the way out is set up, so it is not added twice.
  if (!isReadyToOpen || blocker->Get<PointerClickHandler>()) return;
  if (std::ranges::any_of(elements, [](const auto& card) { return card->WaitsToBeOpened(); })) return;
  blocker->Add<PointerClickHandler>().OnClick({this, [this](const ui::Pointer*) { adsBox->SwitchToNextScene(); }});
  for (Node* sign : blocker->Children()) sign->Show();
}

bool HomeChildrenBox::OnOpenMarket(const std::string& /*alias*/) { return !std::exchange(isMarketOpen, true); }

void HomeChildrenBox::OnAppPause(bool paused) {
  if (paused || !isMarketOpen) return;
  GetNode().Hide();
  adsBox->SwitchToNextScene();
}

}  // namespace Daxo::PopularNotify
