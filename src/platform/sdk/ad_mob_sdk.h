/*
 * Declares what the mediation needs from the AdMob SDK, with the work left to an installed
 * subclass. Control goes from Start to one of the Make calls, and from there to the returned ad,
 * which is loaded and shown on its own. Results come back through events on that same object, so
 * they need not say which ad they mean.
 */
#pragma once

#include <map>
#include <optional>

#include "platform/sdk/ad_sdk.h"

// Hands out one object for each ad.
class AdMobSdk : public AdSdk<AdMobSdk> {
 public:
  struct Request {
    bool childDirected = false;
    std::map<std::string, std::string> extras;
  };

  // In density-independent pixels.
  struct Size {
    int width = 0;
    int height = 0;
  };

  struct Ad {
    virtual ~Ad() = default;
    virtual void Load(const Request& request) = 0;
    virtual void Show() = 0;

    SdkEvent<> loaded;
    SdkEvent<std::string> loadFailed;
  };

  struct Banner : Ad {
    virtual void Hide() = 0;
    virtual void MoveTo(BannerPlace place) = 0;
    virtual void Destroy() = 0;

    SdkEvent<> leftApp;
  };

  struct FullScreen : Ad {
    virtual bool IsLoaded() = 0;

    SdkEvent<> opened, closed;
  };

  // Destroy and leftApp exist here and on Banner but not on Rewarded, so code written for
  // FullScreen alone can use neither.
  struct Interstitial : FullScreen {
    virtual void Destroy() = 0;

    SdkEvent<> leftApp;
  };

  struct Rewarded : FullScreen {
    SdkEvent<std::string> showFailed;
    SdkEvent<> rewardEarned;
  };

  virtual void Start(const std::string& appId) = 0;
  // Matters on iOS only.
  virtual void PauseAppInBackground(bool pause) = 0;
  // Without a size it is a smart banner, as wide as the screen.
  virtual std::shared_ptr<Banner> MakeBanner(const std::string& adUnit, std::optional<Size> size,
                                             BannerPlace place) = 0;
  virtual std::shared_ptr<Interstitial> MakeInterstitial(const std::string& adUnit) = 0;
  virtual std::shared_ptr<Rewarded> MakeRewarded(const std::string& adUnit) = 0;
};
