#pragma once

#include <vector>

#include "framework/basement/views/ordered_views_manager.h"
#include "platform/scene/component.h"
#include "promo/promo_set/promo_data.h"

namespace PromoPlugin {

// A panel of promoted apps. Its children stay hidden until it holds one, and then show as the overlay stack allows.
class PromoUI : public Component, public Daxo::IOrderedView {
 public:
  int viewOrder = -100;
  // Of the first fill only; apps that arrive later are all added.
  int max_buttons_to_show = 10;
  // The most extra turns that an app gets, as a share of the number of apps.
  float duplicates_portion = 0.25f;

  void OnVisibilityChanged(bool visible) override;
  void Show(bool visible) { OnVisibilityChanged(visible); }
  void CreateLink();
  void DestroyLink();
  bool IsStatic() const { return true; }

  // The app at each place of the display order, in which heavier apps come more often.
  int OrderLength() const { return static_cast<int>(items_order.size()); }
  const PackageData& ItemAt(int position) const { return items.at(items_order.at(position)); }

 protected:
  void OnWake() override;
  void OnEnabled() override;
  void OnDisabled() override;
  virtual void OnPackageReceived(const PackageData& data);
  virtual void RefreshUI() { CreateLink(); }

 private:
  void TryReorderItems(std::vector<PackageData> apps);
  void ProcessQueue();
  Routine Reorder(std::vector<PackageData> batch);
  void LogOrder() const;
  bool Holds(const PackageData& data) const;

  std::vector<PackageData> items;
  std::vector<int> items_order;
  std::vector<PackageData> items_queue;
  bool is_active = false;
  bool reorder_busy = false;
};

}  // namespace PromoPlugin
