/*
 * Imitates an ad network without any SDK, so that the mediation can be tried by hand. Create adds
 * the provider to a persistent scene node, and its Init methods build units that keep a reference
 * to it. A request is answered after a delay with a random success or failure. Shown units draw
 * themselves in the debug UI pass, and button presses there become the click, completion and close
 * events.
 */
#include "ads/networks/dummy_provider.h"

#include "ads/ads_texts.h"
#include "ads/banner/editor_banner_utils.h"
#include "framework/basement/events/delayed_call_handler.h"
#include "platform/core/random.h"
#include "platform/render/display.h"
#include "platform/scene/stage.h"

namespace Daxo::ADS::Mediation {
namespace {

template <class Base>
class FakeUnit : public Base {
 public:
  // Drawing is subscribed once, here; afterwards `visible` alone turns it on and off.
  FakeUnit(DummyProvider& provider, const IMediationInfo& info)
      : label(info.label()), net(info.network()), provider(provider) {
    ui::Debug::Pass() += {this, [this] {
                            if (visible) Draw();
                          }};
  }

  std::string GetNetwork() const override { return net; }
  std::string GetMediationInfo() const override { return ""; }

 protected:
  virtual void Draw() = 0;

  std::string RequestAd() override {
    // The outcome is drawn when the request is made, not when it is answered. With fail_percent at
    // 0.25 about one request in four fails. Both provider fields are read anew each time, so a
    // change counts from the next request.
    const bool fails = Random::Float() < provider->fail_percent;
    const Action answer{this, [this, fails] { this->OnAdReadyChanged(!fails, "No Fill", Base::kRetryAfterInterval); }};
    DelayedCallHandler::Invoke(answer, provider->request_delay, /*realtime=*/true, /*undestroyable=*/true);
    return "";
  }

  const std::string label;
  bool visible = false;

 private:
  const std::string net;
  const Ref<DummyProvider> provider;
};

class BannerAgent final : public FakeUnit<AdBannerOrientationAgent> {
 public:
  using FakeUnit::FakeUnit;

 private:
  std::string RequestAd() override {
    // The placement is kept before the delayed answer is queued, so a position wanted later does
    // not alter this request.
    KeepWantedPlacement();
    return FakeUnit::RequestAd();
  }

  void ShowAd() override { visible = true; }
  void HideAd() override { visible = false; }

  void OnOrientationChanged() override {
    OnAdShouldReload();
    FakeUnit::OnOrientationChanged();
  }

  void Draw() override {
    // Being visible is not enough: the rectangle also needs a cached ad.
    if (IsAdCached())
      Core::EditorBannerUtils::DrawBannerRectGUI(loadedSize, loadedPosition, 0, kClear, label + " BANNER_AD ");
  }
};

class FullScreenAgent : public FakeUnit<AdAgent> {
 public:
  using FakeUnit::FakeUnit;

 protected:
  // A button across the screen, between two shares of its height from the top.
  bool Button(float from, float to, const char* text) const {
    // On a screen 800 high, shares 0.5 and 1 give a button that starts at 400 and is 400 high.
    const Vec2 screen = Display::Size();
    return ui::Debug::Button({0, screen.y * from, screen.x, screen.y * (to - from)}, label + text);
  }

  void Close() {
    // Cleared before the report, so that a handler which shows this unit again at once is not
    // undone.
    visible = false;
    OnAdClosed();
  }

 private:
  void ShowAd() override {
    visible = true;
    OnAdShown();
  }
};

class InterstitialAgent final : public FullScreenAgent {
 public:
  using FullScreenAgent::FullScreenAgent;

 private:
  void Draw() override {
    if (!Button(0, 1, " Close\n\ninterstitial")) return;
    OnAdClicked();
    Close();
  }
};

class RewardedAgent final : public FullScreenAgent {
 public:
  using FullScreenAgent::FullScreenAgent;

 private:
  void Draw() override {
    // Both buttons are called before either result is used, so both are drawn in every pass. The
    // upper half closes without a reward, the lower half reports a click and completion and then
    // closes.
    const bool closed = Button(0, 0.5f, " Close\n\nrewarded");
    const bool completed = Button(0.5f, 1, " Complete\n\nrewarded");
    if (completed) {
      OnAdClicked();
      OnAdCompleted();
    }
    if (closed || completed) Close();
  }
};

}  // namespace

std::shared_ptr<IAdProvider> DummyProvider::Create() {
  // Its node owns it.
  return {&Stage::Persistent().Child("[Editor] Ads Provider").Add<DummyProvider>(), [](IAdProvider*) {}};
}

void DummyProvider::InitMain(IAdProviderListener& listener) {
  // Stored before subscribing, because the option callbacks below log through this pointer.
  listener_ = &listener;
  AdsSettings::AddOptionsListener(this);
  AdsSettings::Content::AddFiltersListener(this);
  listener.OnInitializeDone();
}

std::unique_ptr<AdBannerAgent> DummyProvider::InitBanner(const IMediationInfo& info) {
  return std::make_unique<BannerAgent>(*this, info);
}

std::unique_ptr<AdAgent> DummyProvider::InitInterstitial(const IMediationInfo& info) {
  return std::make_unique<InterstitialAgent>(*this, info);
}

std::unique_ptr<AdAgent> DummyProvider::InitRewarded(const IMediationInfo& info) {
  return std::make_unique<RewardedAgent>(*this, info);
}

// The option callbacks only write to the log, which shows that a change has reached the networks.
void DummyProvider::OnConsentChanged(bool consent) { listener_->Log("Dummy Update consent " + FlagText(consent)); }
void DummyProvider::OnNativeDebugChanged(bool debug) { listener_->Log("Dummy Update debug mode " + FlagText(debug)); }
void DummyProvider::OnMuteAdSoundsChanged(bool muted) {
  listener_->Log("Dummy Update muted sounds " + FlagText(muted));
}

void DummyProvider::OnTaggedForChildrenChanged(bool tagged) {
  listener_->Log("Dummy Tagged For Children Changed " + FlagText(tagged));
}

void DummyProvider::OnDesignedForFamiliesChanged(bool designed) {
  listener_->Log("Dummy Designed For Families Changed " + FlagText(designed));
}

void DummyProvider::OnRatingFilterChanged(ContentRating rating) {
  listener_->Log("Dummy Rating Filter Changed " + Utils::NameOf(rating));
}

}  // namespace Daxo::ADS::Mediation
