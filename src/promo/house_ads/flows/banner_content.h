#pragma once

#include <map>
#include <string_view>

#include "promo/house_ads/flows/content_flow.h"

namespace Daxo::ADS::TargetAd {

class IBannerListener {
 public:
  // The background is an image file's bytes, or none.
  virtual void OnAdLoaded(Action OnClick, const std::string& appName, Picture appIcon, Picture installIcon,
                          std::string_view backgroundImage) = 0;
  virtual void OnAdFailedToLoad(int code, const std::string& message) = 0;

 protected:
  ~IBannerListener() = default;
};

// One app's turn in the banner: fetches its picture, then its name and icon.
class BannerContent final : public ContentFlow {
 public:
  BannerContent(IBannerListener& adapter, std::string model)
      : ContentFlow(std::move(model), AdContent::Banner), adapter(&adapter) {}

  void Request(const std::string& alias, const std::string& suffix) override;
  void LoadIcon();
  // The listener hears no more, but clicks and shows of the app are still reported.
  void Abandon();

  void OnClickAd();
  void OnFirstShown();
  void OnShownDone();

  void OnImageStateChanged(int state) override;
  void OnVideoStateChanged(int /*state*/) override {}
  void OnIconLoaded(bool success) override;

 private:
  // The app's other observers hear the same news, whenever any of them asked for it.
  enum class Awaiting { Nothing, Image, Icon };

  void ReportFailure(int code, const std::string& message) override;
  void ReportLoaded();

  IBannerListener* adapter;
  Awaiting awaiting_ = Awaiting::Nothing;
  std::map<std::string, int> iconFailures_;
};

}  // namespace Daxo::ADS::TargetAd
