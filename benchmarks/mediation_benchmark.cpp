#include <benchmark/benchmark.h>

#include "ads/ads_manager.h"
#include "ads/mediation/mediation_manager.h"
#include "ads/networks/dummy_provider.h"
#include "support/harness.h"

namespace {

using namespace Daxo::ADS;

// A whole frame with an ad of each type loaded. The budget is 0.02 ms.
void FrameOfAnIdleMediation(benchmark::State& state) {
  Harness harness;
  harness.SetSetting("AdsSettingsAndroid", "providers", Json::Parse(R"([{"net": "Dummy", "settings": ""}])"));
  Core::MediationManager::RegisterProviders({{"Dummy", &Mediation::DummyProvider::Create}});
  Core::MediationManager::StaticAwake();
  harness.Wait(5);
  if (!Daxo::AdsManager::IsInterstitialReady()) state.SkipWithError("no ad was loaded");
  for (auto _ : state) harness.Step();
}
BENCHMARK(FrameOfAnIdleMediation)->Unit(benchmark::kMillisecond);

}  // namespace
