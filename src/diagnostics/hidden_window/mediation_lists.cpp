/*
 * Keeps one view for each ad type that has units, and shows one of them at a time. A repeating
 * timer and the status event first ask a view to refresh its text in place. If it cannot,
 * CreateMediationView rebuilds it, or removes it when its type has no units left. While there are
 * no views, both paths try to build the whole set.
 */
#include "diagnostics/hidden_window/mediation_lists.h"

#include "ads/ads_manager.h"
#include "diagnostics/hidden_window/layout.h"
#include "framework/basement/events/delayed_call_handler.h"
#include "platform/storage/text.h"

namespace Daxo {
namespace {

using ADS::AdType;
using ADS::Core::AdTypeFlags;

constexpr AdType kTypes[] = {AdType::Small, AdType::Interstitial, AdType::Rewarded, AdType::Native, AdType::None};
constexpr float kRefreshSeconds = 5;
// Equal to the height of the window's bottom bar, so the last row can be scrolled clear of it.
constexpr float kRoomBelow = 70;

std::string EnabledTypesText() {
  const AdTypeFlags enabled = AdsInterop::GetEnabledAdTypes();
  std::vector<std::string> names;
  for (const auto flag : {AdTypeFlags::Small, AdTypeFlags::Interstitial, AdTypeFlags::Rewarded, AdTypeFlags::Native}) {
    if (HasFlag(enabled, flag)) names.push_back(Utils::NameOf(flag));
  }
  // An empty or full set prints under the name of the whole value; a mix such as Small and
  // Rewarded prints the single names joined by a comma.
  const bool hasOwnName = names.empty() || enabled == AdTypeFlags::Everything;
  return "ADS: " + (hasOwnName ? Utils::NameOf(enabled) : Strings::Join(names, ", "));
}

}  // namespace

void MediationLists::OnAttached() {
  // The constructor has already added the header's height, so it is taken off again here: given
  // 649, the header stands at 649 and the lists at 699.
  Node& header = ui::AddBox(GetNode(), "AdsHeader", RowAt(mediationPosition - kHeaderHeight, kHeaderHeight));
  adsEnabledInfo = AddWhiteText(header, EnabledTypesText(), 0, 0.25f);
  adsHeaderType = AddWhiteText(header, "", 0.3f, 0.7f);
  adsHeaderType->outline = 1;
  MakeRoomDownTo(mediationPosition);
  CreateAllMediation();

  DelayedCallHandler::InvokeRepeating({this, &MediationLists::UpdateAdStatus}, kRefreshSeconds);
  AdsManager::OnStatusChanged() += {this, &MediationLists::OnAdStatusChanged};
  AdsInterop::OnAdsEnabled() += {this, &MediationLists::OnAdsEnabled};
}

void MediationLists::OnAdsEnabled(AdType /*type*/, bool /*enabled*/) { adsEnabledInfo->text = EnabledTypesText(); }

void MediationLists::CreateAllMediation() {
  if (AdsInterop::manager()) {
    for (const AdType type : kTypes) CreateMediationView(type);
  }
  // Also runs without a manager, so that the header says "Empty Mediation" and does not stay
  // blank.
  UpdateAdsHeaderLabel();
}

void MediationLists::CreateMediationView(AdType type) {
  MediationView* view = FindView(type);
  if (!AdsManager::GetAdStatus(type).empty()) {
    if (!view) view = mediationViews.emplace_back(ui::AddBox(GetNode(), "Mediation").Add<MediationView>(type)).Get();
    MakeRoomDownTo(view->CreateView(mediationPosition));
  } else if (view) {
    view->GetNode().Hide().Destroy();
    std::erase(mediationViews, view);
  }
  // A view the tester has chosen stays in front while others are built or removed. On the first
  // build the first type with units is picked, and later calls find it here. If the chosen view is
  // gone, the last one in the list takes over.
  if (FindView(currentAdsType)) return Show(currentAdsType);
  Show(mediationViews.empty() ? AdType::None : mediationViews.back()->type);
}

void MediationLists::UpdateAdStatus() {
  if (!AdsInterop::manager()) return;
  if (mediationViews.empty()) return CreateAllMediation();
  for (const AdType type : kTypes) {
    if (AdsManager::GetAdStatus(type).empty()) break;
    if (MediationView* view = FindView(type); view && !view->Refresh()) CreateMediationView(type);
  }
}

void MediationLists::OnAdStatusChanged(ADS::IAdStatus& status) {
  if (!AdsInterop::manager()) return;
  if (mediationViews.empty()) return CreateAllMediation();
  MediationView* view = FindView(status.GetAdType());
  if (!view || !view->Refresh(status)) CreateMediationView(status.GetAdType());
}

MediationView* MediationLists::FindView(AdType type) const {
  const auto view = std::ranges::find(mediationViews, type, [](const auto& each) { return each->type; });
  return view == mediationViews.end() ? nullptr : view->Get();
}

void MediationLists::Swap(int step) {
  const auto count = std::ssize(mediationViews);
  if (count == 0) return;
  const auto shown = std::ranges::find(mediationViews, currentAdsType, [](const auto& each) { return each->type; });
  // Adding count keeps the left operand from going negative. With 4 views, left from 0 gives (0 -
  // 1 + 4) % 4 = 3, and right from 3 gives (3 + 1 + 4) % 4 = 0.
  Show(mediationViews[(shown - mediationViews.begin() + step + count) % count]->type);
}

void MediationLists::Show(AdType type) {
  currentAdsType = type;
  for (const auto& view : mediationViews) view->GetNode().SetShown(view->type == type);
  UpdateAdsHeaderLabel();
}

void MediationLists::UpdateAdsHeaderLabel() {
  adsHeaderType->text = currentAdsType == AdType::None ? "Empty Mediation" : Utils::NameOf(currentAdsType) + " Ad";
}

void MediationLists::MakeRoomDownTo(float position) {
  ui::Box& content = ui::BoxOf(GetNode());
  // Grows and does not shrink, so a short list cannot cut off a longer one. Three rows from 699
  // end at 891 and need 961.
  content.SetExtraSize({content.ExtraSize().x, std::max(content.ExtraSize().y, position + kRoomBelow)});
}

}  // namespace Daxo
