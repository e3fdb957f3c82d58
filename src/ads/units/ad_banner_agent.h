#pragma once

#include "ads/units/ad_agent.h"

namespace Daxo::ADS::Mediation {

class AdBannerAgent : public AdAgent {
 public:
  // Seconds, for adapters that reload their banners themselves.
  static constexpr float refreshInterval = 30;
  static constexpr auto kNoPosition = static_cast<AdPosition>(255);

  void Dispose() override;
  // Keeps the ad.
  virtual void HideAd() = 0;

  // What the manager wants now.
  AdPosition GetPosition() const;
  AdSize GetSize() const;
  // Only such a banner is shown, so an adapter has to set both fields below.
  bool IsLoadedAsWanted() const { return loadedPosition == GetPosition() && loadedSize == GetSize(); }

 protected:
  void KeepWantedPlacement();

  AdPosition loadedPosition = kNoPosition;
  AdSize loadedSize;
};

// A banner that is good only for the orientation it was loaded in.
class AdBannerOrientationAgent : public AdBannerAgent {
 public:
  AdBannerOrientationAgent();

  bool IsAdCached() override;
  void OnAdLoaded() override;

 protected:
  virtual void OnOrientationChanged();
  // When the screen has had time to settle.
  virtual void OnOrientationAfterChanged();
  void SetOrientationReady();
  // Hides the banner and has it requested again shortly.
  void OnAdShouldReload();

  bool loadedLandscape;
};

}  // namespace Daxo::ADS::Mediation
