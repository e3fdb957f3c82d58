#include "diagnostics/test_panel/mediation_test.h"

#include <set>

#include "ads/ads_manager.h"
#include "ads/rules/ads_settings.h"
#include "framework/basement/events/delayed_call_handler.h"

namespace Daxo::ADS::Test {

void ElementMediationTest::OnFirstFrame() {
  AdsManager::OnStatusChanged() += {this, &ElementMediationTest::OnStatusChanged};
  show->tapped += {this, &ElementMediationTest::Show};
  RefreshStatus();
}

void ElementMediationTest::RefreshStatus() {
  label->text = network + separator + Utils::NameOf(type);
  show->interactable = false;
  for (IAdStatus* unit : AdsManager::GetAdStatus(type)) {
    if (unit && unit->GetNetwork() == network) RefreshStatus(*unit);
    if (show->interactable) break;
  }
}

void ElementMediationTest::RefreshStatus(IAdStatus& status) {
  show->interactable = status.IsReady();
  const bool works = status.status() == AdStatus::Idle && show->interactable && status.GetError().empty();
  error->text = Utils::NameOf(status.status()) + separator + (works ? "Works correctly" : status.GetError());
  target = status.GetIdentifier();
}

void ElementMediationTest::OnStatusChanged(IAdStatus& status) {
  if (status.GetAdType() != type || status.GetNetwork() != network) return;
  if (!show->interactable) {
    RefreshStatus(status);
  } else if (status.GetIdentifier() == target) {
    RefreshStatus();
  }
}

void ElementMediationTest::Show() {
  AdsManager::Show(type, network);
  show->interactable = false;
}

void ParentMediationTest::OnFirstFrame() {
  for (const AdType type : {AdType::Small, AdType::Interstitial, AdType::Rewarded}) InitList(type);
  AdsSettings::SetForcePrepareAllNetworksMode(true);
}

void ParentMediationTest::OnDestroyed() { AdsSettings::SetForcePrepareAllNetworksMode(false); }

void ParentMediationTest::InitList(AdType type) {
  const auto entries = AdsManager::GetAdOrder(type);
  if (entries.empty()) DelayedCallHandler::Invoke({this, [this, type] { InitList(type); }}, 1);
  std::set<std::string> listed;
  for (const IMediationInfo* entry : entries) {
    if (!listed.insert(entry->network()).second) continue;
    auto& row = *GetNode().Spawn("Row", element).Get<ElementMediationTest>();
    row.type = type;
    row.network = entry->network();
  }
}

}  // namespace Daxo::ADS::Test
