#pragma once

#include <string>

#include "platform/scene/component.h"
#include "promo/promo_set/promo_data.h"

namespace PromoPlugin {

// Shows one app in the image on its node and the label below it. Its builder binds a tap to Action.
class PromoButton : public Component {
 public:
  void Init(const PackageData& data, int index);
  // Opens the app's page in the store.
  void Action();

  // Its place in the strip's order; negative until it has shown an app.
  int GetIndex() const { return item_index; }
  const std::string& GetAppBundle() const { return app_bundle; }

 private:
  int item_index = -1;
  std::string app_bundle;
  std::string app_alias;
};

// The "more games" button.
class OpenPublishserAccount : public Component {
 public:
  static constexpr char android_market_url[] = "market://search?q=pub:";
  static constexpr char ios_market_url[] = "itms-apps://apps.apple.com/developer/";

  void Action();

 protected:
  static std::string GetURL(const std::string& acc_alias);
};

}  // namespace PromoPlugin
