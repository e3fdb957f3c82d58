#include "ads/rules/ad_network.h"
#include "app/tables.h"

std::vector<Daxo::ADS::Mediation::AdsProviderNetAttribute> AdAdapters() {
  using namespace Daxo::ADS;
  using namespace Daxo::ADS::Mediation;
  return {};
}
