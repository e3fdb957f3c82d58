/*
 * Serves the publisher's settings from a file that is loaded at first use and kept for the launch,
 * with defaults for the app's id and version.
 */
#include "platform/device/deployment.h"

#include "platform/core/per_launch.h"
#include "platform/storage/settings_file.h"
#include "platform/storage/text.h"

namespace {

struct DeploymentFile {
  Json values = LoadSettingsFile("Deployment");
};

std::string Address(std::string_view key) {
  // Links appends paths that begin with a slash, so trailing ones are all removed here.
  std::string address = Strings::Trim(Deployment::Value(key).Text());
  while (address.ends_with('/')) address.pop_back();
  return address;
}

}  // namespace

namespace Deployment {

std::string AppId() { return Value("app_id").Text("com.zorbu.garage"); }
std::string AppVersion() { return Value("app_version").Text("1.0.0"); }
std::string PromoServer() { return Address("promo_server"); }
std::string DataServer() { return Address("data_server"); }
std::string StoreSite() { return Address("store_site"); }
std::string AnalyticsServer() { return Address("analytics_server"); }
std::string HashText(std::string_view request) { return Value("hash_texts")[request].Text(); }
Json Value(std::string_view key) { return PerLaunch<DeploymentFile>().values[key]; }
// Assigning a fresh DeploymentFile runs its initializer, which loads the file again.
void Reload() { PerLaunch<DeploymentFile>() = {}; }

}  // namespace Deployment
