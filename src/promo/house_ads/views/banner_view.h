#pragma once

#include <string>
#include <string_view>

#include "framework/basement/ads/ad_types.h"
#include "platform/ui/builders.h"
#include "platform/ui/layout/aspect_fit.h"

namespace Daxo::ADS::TargetAd {

// The banner strip: an app's icon and name and a pulsing install button, over its slowly scrolling picture.
class BannerView final : public Tracked {
 public:
  // It starts hidden.
  BannerView();
  ~BannerView() override { Dispose(); }

  void SetAnchor(AdPosition newPosition);
  void SetSize(AdSize size);
  // `OnClick` replaces all click callbacks. The background is an image file's bytes, or none.
  void SetContent(Action OnClick, const std::string& appName, Picture appIcon, Picture installIcon,
                  std::string_view backgroundImage);
  void SetVisible(bool visible);
  // In real seconds on screen since the content was set.
  void SetDuration(float seconds, Action OnDone);
  void Dispose();

  void OnClick(Action callback) { clickEvent += std::move(callback); }
  // Runs once, when the view is next made visible.
  void OnShown(Action callback) { shownEvent += std::move(callback); }
  void OnBannerClick() { clickEvent(); }

 private:
  static constexpr float kNotMeasured = 0;
  static constexpr float kNoBackground = -1;

  static Routine Animate(Ref<BannerView> view);
  bool Refuses(std::string_view what) const;
  void Step(float seconds);
  void SetHeight(float height);

  Ref<Node> canvasObj;
  Ref<ui::Box> bannerTran;
  Ref<ui::Box> bgTran;
  Ref<ui::Image> installImage;
  Ref<ui::Image> iconImage;
  Ref<ui::Image> bgImage;
  Ref<ui::AspectFit> bgAspectFilter;
  Ref<ui::Label> nameText;
  Event<> clickEvent;
  Event<> shownEvent;
  Action doneEvent;
  RoutineHandle updateAction;
  float bgHeight = kNoBackground;
  float bannerHeight = 0;
  float currBannerHeight = 0;
  float time = 0;
  float duration = 0;
  bool disposed = false;
};

}  // namespace Daxo::ADS::TargetAd
