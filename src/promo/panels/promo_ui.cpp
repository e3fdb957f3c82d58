/*
 * Collects promoted apps for a panel and keeps the order in which they take turns. Apps come from
 * the first fill in OnEnabled and later one by one through OnPackageReceived; both paths go
 * through items_queue to Reorder, which merges a batch, shuffles a new order and links the panel
 * to the overlay stack. While a reorder is busy, arrivals wait in the queue and form the next
 * batch.
 */
#include "promo/panels/promo_ui.h"

#include <numeric>

#include "framework/basement/utils/utils.h"
#include "platform/core/log.h"
#include "platform/ui/visuals/alpha_group.h"
#include "promo/promo_set/promo_module.h"

namespace PromoPlugin {
namespace {

// Gives an app one turn plus its extra ones, so items must not be empty. With 8 apps and a portion
// of 0.25 the most is 2 extra: the heaviest app gets 3 turns in all, and one of half its weight
// gets 2.
std::vector<int> DisplayOrder(const std::vector<PackageData>& items, float duplicatesPortion) {
  const float heaviest = std::ranges::max(items, {}, &PackageData::app_weight).app_weight;
  const float mostCopies = std::max(1.0f, std::ceil(duplicatesPortion * static_cast<float>(items.size())));
  std::vector<int> order(items.size());
  std::iota(order.begin(), order.end(), 0);
  for (int i = 0; i < std::ssize(items); ++i) {
    const float share = heaviest > 0 ? items[i].app_weight / heaviest : 0;
    order.insert(order.end(), static_cast<std::size_t>(std::ceil(std::clamp(share * mostCopies, 1.0f, mostCopies))), i);
  }
  return Daxo::Utils::Shuffle(order);
}

}  // namespace

void PromoUI::OnWake() {
  if (!Device::IsEditor() && !Device::IsMobile()) {
    GetNode().Hide();
    return;
  }
  GetNode().GetOrAdd<ui::AlphaGroup>();
  OnVisibilityChanged(false);
}

void PromoUI::OnEnabled() {
  if (auto ready = PromoModule::GetPromoItems(max_buttons_to_show); !ready.empty()) {
    // Cleared only when a new fill is there, so an empty answer keeps the old apps. Otherwise
    // Reorder would skip the fresh data of apps already held.
    items.clear();
    TryReorderItems(std::move(ready));
  }
  PromoModule::OnPackageReceived() += {this, &PromoUI::OnPackageReceived};
}

void PromoUI::OnDisabled() {
  PromoModule::OnPackageReceived().RemoveAllOf(*this);
  DestroyLink();
  // What was waiting comes again with the next fill.
  StopRoutines();
  // The stopped routine can no longer reset this, and a flag left set would block ProcessQueue for
  // good.
  reorder_busy = false;
  items_queue.clear();
}

void PromoUI::OnVisibilityChanged(bool visible) {
  // Loops over a copy, which stays valid even if showing a child changes the list.
  for (Node* child : std::vector(GetNode().Children())) child->SetShown(visible);
}

void PromoUI::CreateLink() {
  // Makes repeated calls harmless: RefreshUI runs after each reorder, but the view is added once
  // until DestroyLink.
  if (std::exchange(is_active, true)) return;
  OnVisibilityChanged(true);
  Daxo::OrderedViewsManager::AddView(this, viewOrder);
}

void PromoUI::DestroyLink() {
  if (std::exchange(is_active, false)) Daxo::OrderedViewsManager::RemoveView(this);
}

bool PromoUI::Holds(const PackageData& data) const {
  return std::ranges::count(items, data.app_bundle, &PackageData::app_bundle) > 0;
}

void PromoUI::OnPackageReceived(const PackageData& data) {
  if (!Holds(data)) TryReorderItems({data});
}

void PromoUI::TryReorderItems(std::vector<PackageData> apps) {
  items_queue.insert(items_queue.end(), apps.begin(), apps.end());
  ProcessQueue();
}

void PromoUI::ProcessQueue() {
  if (!reorder_busy && !items_queue.empty()) Run(Reorder(std::exchange(items_queue, {})));
}

// At most one a frame, however many icons arrive at once.
Routine PromoUI::Reorder(std::vector<PackageData> batch) {
  reorder_busy = true;
  for (PackageData& app : batch) {
    // Tested app by app, which also drops duplicates within the batch.
    if (!Holds(app)) items.push_back(std::move(app));
  }
  items_order = DisplayOrder(items, duplicates_portion);
  if (PromoModule::debug()) LogOrder();
  RefreshUI();
  co_await NextFrame();
  // Has to be cleared first, or ProcessQueue would leave the apps that arrived during the wait in
  // the queue.
  reorder_busy = false;
  ProcessQueue();
}

void PromoUI::LogOrder() const {
  std::string text = "<color=green>PromoUI: items_order</color>";
  for (int i = 0; i < OrderLength(); ++i) text += fmt::format("\n{} {}", i, ItemAt(i).app_bundle);
  Log::Warning(text);
}

}  // namespace PromoPlugin
