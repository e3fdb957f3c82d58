/*
 * Keeps one analytics SDK for each launch, starting with a stand-by that ignores its calls, so
 * callers can log without asking whether an SDK is there.
 */
#include "platform/sdk/mobile_analytics.h"

#include "platform/core/per_launch.h"

namespace {

class NoAnalytics final : public MobileAnalytics {
  void LogEvent(const std::string&, const std::vector<Parameter>&) override {}
  void SetCurrentScreen(const std::string&, const std::string&) override {}
};

struct InstalledSdk {
  std::unique_ptr<MobileAnalytics> sdk = std::make_unique<NoAnalytics>();
};

}  // namespace

MobileAnalytics& MobileAnalytics::Get() { return *PerLaunch<InstalledSdk>().sdk; }
// The argument must not be null, because Get dereferences it unchecked. Replacing destroys the
// previous SDK, so references to it must not be kept.
void MobileAnalytics::Install(std::unique_ptr<MobileAnalytics> sdk) { PerLaunch<InstalledSdk>().sdk = std::move(sdk); }
