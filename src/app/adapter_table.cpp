/*
 * Pairs the key of each ad network with the function that creates its adapter; RegisterGame hands
 * the table to the MediationManager. A new network needs its header and a row here.
 */
#include "ads/networks/ad_colony_provider.h"
#include "ads/networks/app_lovin_provider.h"
#include "ads/networks/chartboost_provider.h"
#include "ads/networks/dummy_provider.h"
#include "ads/networks/google_ads_provider.h"
#include "ads/networks/iron_source_provider.h"
#include "ads/networks/kidoz_provider.h"
#include "ads/networks/start_app_provider.h"
#include "ads/networks/super_awesome_provider.h"
#include "ads/networks/vendor_ads_provider.h"
#include "ads/networks/vungle_provider.h"
#include "ads/rules/ad_network.h"
#include "app/tables.h"
#include "promo/house_ads/target_ad_provider.h"

std::vector<Daxo::ADS::Mediation::AdsProviderNetAttribute> AdAdapters() {
  using namespace Daxo::ADS;
  using namespace Daxo::ADS::Mediation;
  // The keys are what tells the rows apart: the four dummy rows share one creator, and so offer
  // the same kind of adapter under four names. Vendor() is a call, so that key is fetched when the
  // table is built. Rows without the singleton mark take the default of the attribute.
  return {
      {AdNetwork::Admob, &GoogleAdsProvider::Create},
      {AdNetwork::Applovin, &AppLovinProvider::Create},
      {AdNetwork::IronSource, &IronSourceProvider::Create},
      {AdNetwork::SuperAwesome, &SuperAwesomeProvider::Create},
      {AdNetwork::Kidoz, &KidozProvider::Create, /*singleton=*/true},
      {AdNetwork::StartApp, &StartAppProvider::Create, /*singleton=*/true},
      {AdNetwork::Chartboost, &ChartboostProvider::Create},
      {AdNetwork::AdColony, &AdColonyProvider::Create},
      {AdNetwork::Vungle, &VungleProvider::Create},
      {AdNetwork::Vendor(), &VendorAdsProvider::Create, /*singleton=*/true},
      {AdNetwork::DaxoTarget, &DaxoTargetProvider::Create},
      {AdNetwork::Dummy, &DummyProvider::Create},
      {"Dummy1", &DummyProvider::Create},
      {"Dummy2", &DummyProvider::Create},
      {"Dummy3", &DummyProvider::Create},
  };
}
