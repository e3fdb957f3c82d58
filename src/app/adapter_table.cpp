#include "ads/networks/dummy_provider.h"
#include "ads/rules/ad_network.h"
#include "app/tables.h"

std::vector<Daxo::ADS::Mediation::AdsProviderNetAttribute> AdAdapters() {
  using namespace Daxo::ADS;
  using namespace Daxo::ADS::Mediation;
  return {
      {AdNetwork::Dummy, &DummyProvider::Create},
      {"Dummy1", &DummyProvider::Create},
      {"Dummy2", &DummyProvider::Create},
      {"Dummy3", &DummyProvider::Create},
  };
}
