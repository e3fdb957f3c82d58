/*
 * Declares what the mediation needs from the ironSource SDK, with the work left to an installed
 * subclass. A caller starts the formats it wants, then loads, checks and shows by format and
 * instance. Answers arrive as events on the seam itself, not on ad objects, so a handler has to
 * compare the instance id with its own.
 */
#pragma once

#include "platform/sdk/ad_sdk.h"

// Addresses full-screen ads by instance id, which comes first in their events. There is only one banner.
class IronSourceSdk : public AdSdk<IronSourceSdk> {
 public:
  enum class Format { Banner, Interstitial, Rewarded };
  enum class BannerSize { Standard, Large, Rectangle, Smart };

  struct Error {
    // Both constants are values to compare with `code`, whose default of 0 equals neither.
    static constexpr int kNoFill = 510;
    static constexpr int kBadInstance = 527;

    int code = 0;
    std::string text;
  };

  struct FullScreenEvents {
    SdkEvent<std::string> loaded, opened, clicked, closed;
    SdkEvent<std::string, Error> loadFailed, showFailed;
  };

  virtual void StartOnDemand(const std::string& appKey, const std::vector<Format>& formats) = 0;
  virtual void Start(const std::string& appKey, Format format) = 0;
  virtual std::string Version() = 0;
  virtual void SetAppPaused(bool paused) = 0;
  virtual void SetConsent(bool consent) = 0;
  virtual void SetDebug(bool debug) = 0;
  virtual void CheckIntegration() = 0;

  virtual void Load(Format format, const std::string& instance) = 0;
  virtual bool IsReady(Format format, const std::string& instance) = 0;
  virtual void Show(Format format, const std::string& instance) = 0;

  // The placement may be empty.
  virtual void LoadBanner(BannerSize size, BannerEdge edge, const std::string& placement) = 0;
  virtual void ShowBanner() = 0;
  virtual void HideBanner() = 0;
  virtual void DestroyBanner() = 0;

  // Two sets of the same events: the set that a handler joins tells it the format, which the
  // arguments leave out.
  FullScreenEvents interstitial, rewarded;
  SdkEvent<std::string> rewardEarned;
  SdkEvent<> bannerLoaded, bannerClicked;
  SdkEvent<Error> bannerLoadFailed;
};
