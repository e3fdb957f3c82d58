#pragma once

#include <string>
#include <vector>

#include "platform/core/event.h"
#include "promo/promo_set/promo_data.h"

// Fetches the list of the publisher's other apps about once a day, keeps it in a file, and announces each app as its
// icon becomes ready.
namespace PromoPlugin::PromoModule {

inline constexpr int promo_version = 16;

void StaticAwake();
// Asks the server if that is due. The defaults stand for the running app and platform.
void LoadPromoSet(const std::string& bundle = "", int platform = -1, bool ignore_timer = false);

// In weighted random order. Empty when asked from inside an announcement of the whole set.
std::vector<PackageData> GetPromoItems(int required_items);
const std::string& GetPublisher();
std::string GetExternalPath();

Event<const PackageData&>& OnPackageReceived();
Event<const std::string&>& OnAccAliasReceived();

bool& debug();
// A line that is logged only while `debug` is set.
void Trace(const std::string& text);

}  // namespace PromoPlugin::PromoModule
