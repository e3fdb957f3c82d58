#pragma once

#include "platform/sdk/ad_sdk.h"

// Has no placements: it holds at most one ad of each format. Loading never shows an ad.
class KidozSdk : public AdSdk<KidozSdk> {
 public:
  enum class Format { Interstitial, Rewarded };

  struct LoadEvents {
    SdkEvent<> ready;
    SdkEvent<std::string> failed, noOffers;
  };

  struct FullScreenEvents : LoadEvents {
    SdkEvent<> opened, closed;
  };

  // Matters on iOS only.
  virtual void PauseAppInBackground(bool pause) = 0;
  // Makes the object that the SDK works through, unless it exists.
  virtual void EnsureHost() = 0;
  virtual void Start(const std::string& publisherId, const std::string& token) = 0;

  virtual void Load(Format format) = 0;
  virtual bool IsLoaded(Format format) = 0;
  virtual void Show(Format format) = 0;

  virtual void LoadBanner(BannerPlace place) = 0;
  virtual void MoveBanner(BannerPlace place) = 0;
  virtual void ShowBanner() = 0;
  virtual void HideBanner() = 0;

  SdkEvent<std::string> started, startFailed;
  LoadEvents banner;
  FullScreenEvents interstitial, rewarded;
  SdkEvent<> rewardEarned;
};
