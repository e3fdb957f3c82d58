#pragma once

#include "framework/basement/ads/ad_types.h"
#include "promo/house_ads/flows/content_flow.h"

namespace Daxo::ADS::TargetAd {

class InterstitialView;

class IInterstitialListener {
 public:
  virtual void OnAdLoaded() = 0;
  virtual void OnAdFailedToLoad(int code, const std::string& message) = 0;
  virtual void OnAdClosed() = 0;
  virtual void OnAdClicked() = 0;
  virtual void OnAdOpened() = 0;
  virtual void OnVideoCompleted() = 0;
  virtual void Dispose() = 0;

 protected:
  ~IInterstitialListener() = default;
};

// One request and one show of a full-screen ad: fetches the video, then the end card's picture.
class InterstitialContent final : public ContentFlow {
 public:
  InterstitialContent(IInterstitialListener& adapter, std::string modelName, AdContent content)
      : ContentFlow(std::move(modelName), content), adapter(&adapter) {}

  void Request(const std::string& alias, const std::string& suffix) override;
  void StartLoadImageAftartVideo();
  void SetMute(bool mute);
  void ShowInterstitial();
  // Disposes the listener too, which then hears no more.
  void Dispose();

  void OnImageStateChanged(int state) override;
  void OnVideoStateChanged(int state) override;
  void OnIconLoaded(bool success) override;

 private:
  // The app's other observers hear the same news, whenever any of them asked for it.
  enum class Awaiting { Nothing, Video, Image, Icon };

  void ReportFailure(int code, const std::string& message) override;
  void Download(Awaiting file, int failureCode, std::string_view failurePrefix);
  AdType Type() const { return content == AdContent::Rewarded ? AdType::Rewarded : AdType::Interstitial; }
  void LogEvent(const std::string& state, const std::string& app = "") const;
  void SetLoadingShown(bool shown);
  void DestroyView();

  void OnInterstitialOpened();
  void OnInterstitialClosed();
  void OnInterstitialClicked();
  void OnVideoCompleted();
  void OnVideoRestart() { LogEvent("Restart"); }

  IInterstitialListener* adapter;
  Ref<InterstitialView> view;
  bool muted = false;
  Awaiting awaiting_ = Awaiting::Nothing;
  bool showsLoading_ = false;
};

}  // namespace Daxo::ADS::TargetAd
