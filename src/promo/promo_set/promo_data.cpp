#include "promo/promo_set/promo_data.h"

#include <fmt/core.h>

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "platform/storage/json.h"

namespace PromoPlugin {
namespace {

void Require(bool wellTyped) {
  if (!wellTyped) throw std::runtime_error("a field has the wrong type");
}

PromoItem ReadItem(const Json& json) {
  PromoItem item;
  Require(json.IsObject() && json["app_bundle"].ReadInto(item.app_bundle) &&
          json["app_alias"].ReadInto(item.app_alias) && json["app_name"].ReadInto(item.app_name) &&
          json["app_weight"].ReadInto(item.app_weight) && json["icon_url"].ReadInto(item.icon_url));
  return item;
}

}  // namespace

float PromoItem::GetPromoWeight() const {
  constexpr double kLargest = std::numeric_limits<float>::max();
  return static_cast<float>(std::clamp(app_weight, -kLargest, kLargest));
}

std::string PromoItem::ToString() const {
  return fmt::format("PromoItem ['{}', '{}', '{}', '{}', '{}']", app_bundle, app_alias, app_name, app_weight, icon_url);
}

PromoData PromoData::Parse(std::string_view text) {
  const Json json = Json::Parse(text);
  const Json set = json["promo_set"];
  PromoData data;
  Require(json.IsObject() && json["pub"].ReadInto(data.pub) && (set.IsArray() || !set.HasValue()));
  for (const Json& item : set.Items()) data.promo_set.push_back(ReadItem(item));
  return data;
}

std::string PromoData::ToString() const {
  std::string items = promo_set.empty() ? "NULL" : "";
  for (const PromoItem& item : promo_set) items += item.ToString();
  return fmt::format("PromoData: [{} \npub={}]", items, pub);
}

}  // namespace PromoPlugin
