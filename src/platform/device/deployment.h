#pragma once

#include <string>
#include <string_view>

#include "platform/storage/json.h"

// What belongs to the game's publisher, from Deployment.json.
namespace Deployment {

std::string AppId();
std::string AppVersion();

// Base addresses with their scheme and without a trailing slash. A service whose address is empty stays offline.
std::string PromoServer();
std::string DataServer();
std::string StoreSite();
std::string AnalyticsServer();

// One of "mediation_rules", "home_ads", "promo_set" and "popular_notify".
std::string HashText(std::string_view request);

// Any other setting: Deployment::Value("hidden_window_code").Text().
Json Value(std::string_view key);

// The file is read at first use, and again by this.
void Reload();

}  // namespace Deployment
