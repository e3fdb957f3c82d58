#pragma once

#include "platform/sdk/ad_sdk.h"

// Addresses its ads by placement number, with one callback for each kind of ad.
class SuperAwesomeSdk : public AdSdk<SuperAwesomeSdk> {
 public:
  enum class Event { Loaded, Empty, LoadFailed, AlreadyLoaded, Shown, ShowFailed, Clicked, Ended, Closed };
  enum class Format { Interstitial, Video };
  enum class BannerSize { Standard, Rectangle, Leaderboard };
  // It may be called on any thread.
  using Callback = std::function<void(int placement, Event event)>;

  struct Banner {
    virtual ~Banner() = default;
    virtual void MakeTransparent() = 0;
    virtual void SetCallback(Callback callback) = 0;
    virtual void EnableTestMode() = 0;
    virtual void SetSize(BannerSize size) = 0;
    virtual void SetEdge(BannerEdge edge) = 0;
    virtual void Load(int placement) = 0;
    virtual bool HasAd() = 0;
    virtual void Play() = 0;
    // Hiding keeps the ad, and closing drops it.
    virtual void Hide() = 0;
    virtual void Close() = 0;
  };

  virtual void Start(bool logging) = 0;
  virtual std::string Version() = 0;
  virtual void SetCallback(Format format, Callback callback) = 0;
  virtual void EnableTestMode(Format format) = 0;
  virtual void Load(Format format, int placement) = 0;
  virtual bool HasAd(Format format, int placement) = 0;
  virtual void Play(Format format, int placement) = 0;
  virtual void SetVideoCloseButton(bool enabled) = 0;
  virtual std::shared_ptr<Banner> MakeBanner() = 0;
};
