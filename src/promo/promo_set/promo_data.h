#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/render/picture.h"

namespace PromoPlugin {

// One of the publisher's apps.
struct PromoItem {
  std::string app_bundle;
  std::string app_alias;  // its id in the store
  std::string app_name;
  double app_weight = 0;
  std::string icon_url;

  float GetPromoWeight() const;
  std::string ToString() const;
};

// The promo server's reply.
struct PromoData {
  std::vector<PromoItem> promo_set;
  std::string pub;

  // Throws for a text that is not JSON or has a field of the wrong type.
  static PromoData Parse(std::string_view text);
  std::string ToString() const;
};

// An app whose icon is ready.
struct PackageData {
  std::string app_bundle;
  std::string app_alias;
  float app_weight = 0;
  std::string app_name;
  Picture app_icon;
};

}  // namespace PromoPlugin
