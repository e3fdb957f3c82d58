/*
 * Runs one full-screen ad at a time through a content flow and freezes the game while it shows.
 * Closing, failing and being replaced by a new request all go through Dispose, which drops the
 * flow, undoes the freeze and reports the close if the ad was on screen.
 */
#include "promo/house_ads/units/interstitial_unit.h"

#include "framework/basement/utils/catched_exception.h"
#include "platform/scene/clock.h"
#include "platform/sound/sound_listener.h"

namespace Daxo::ADS::TargetAd {

std::string TargetAdProvider::Interstitial::RequestAd() {
  if (handler) Dispose();
  const auto flow =
      std::make_shared<InterstitialContent>(static_cast<IInterstitialListener&>(*this), placement_.label, content);
  handler = flow;
  flow->SetMute(AdsSettings::IsMutedAdSounds());
  try {
    flow->Request(placement_.alias, placement_.suffix);
  } catch (const std::exception& error) {
    Utils::LogException(error, AdNetwork::DaxoTarget);
    AdAgent::OnAdFailedToLoad(error.what(), kRetryAfterInterval);
  }
  return "";
}

// The pause comes first, so that a close inside this call undoes it like any other.
void TargetAdProvider::Interstitial::ShowAd() {
  // The game's state is saved on the first call only. A second one would save the frozen clock and
  // sound as if they were the game's own.
  if (!std::exchange(onScreen_, true)) {
    savedTimescale = Clock::Scale();
    savedSoundsPause = SoundListener::IsPaused();
  }
  Clock::SetScale(0);
  SoundListener::SetPaused(true);
  // This copy keeps the flow alive if Dispose clears `handler` during the call.
  const auto flow = handler;
  if (!flow || !Utils::Try(AdNetwork::DaxoTarget, [&] { flow->ShowInterstitial(); })) Dispose();
}

void TargetAdProvider::Interstitial::OnAdFailedToLoad(int code, const std::string& message) {
  Dispose();
  placement_.ReportFailure(*this, code, message);
}

void TargetAdProvider::Interstitial::Dispose() {
  AdAgent::Dispose();
  // The flow comes back here, and must find itself forgotten.
  if (const auto flow = std::exchange(handler, nullptr)) flow->Dispose();
  if (!std::exchange(onScreen_, false)) return;
  // A time scale that was changed during the ad is kept: with 1 saved, a clock now at 0.5 stays at
  // 0.5, and one still at 0 goes back to 1.
  if (Clock::Scale() == 0) Clock::SetScale(savedTimescale);
  if (!savedSoundsPause) SoundListener::SetPaused(false);
  AdAgent::OnAdClosed();
}

}  // namespace Daxo::ADS::TargetAd
