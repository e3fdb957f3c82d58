#pragma once

#include <optional>

#include "platform/sdk/ad_sdk.h"

// Hands out one object for each ad.
class StartAppSdk : public AdSdk<StartAppSdk> {
 public:
  enum class Format { Automatic = 0, FullScreen = 1, OfferWall = 2, Video = 3, Rewarded = 4 };

  struct Ad {
    virtual ~Ad() = default;

    SdkEvent<> shown, clicked;
    SdkEvent<std::string> loadFailed;
  };

  // Its `shown` means that an ad has loaded. After a failure it keeps trying by itself.
  struct Banner : Ad {
    virtual void LayOut(BannerEdge edge, int width, int height) = 0;
    virtual void Preload() = 0;
    virtual void Show(BannerEdge edge) = 0;
    virtual void Hide() = 0;
  };

  struct FullScreen : Ad {
    virtual void Load(Format format) = 0;
    virtual bool IsReady() = 0;
    virtual void Show() = 0;

    SdkEvent<> loaded, closed, videoCompleted;
  };

  virtual void SetAndroidAppId(const std::string& appId) = 0;
  virtual void Start(const std::optional<std::string>& accountId, const std::string& appId, bool returnAds) = 0;
  // The moment is in milliseconds since 1970.
  virtual void SetConsent(const std::string& type, bool given, double moment) = 0;
  virtual std::shared_ptr<Banner> MakeBanner() = 0;
  virtual std::shared_ptr<FullScreen> MakeFullScreen() = 0;
};
