/*
 * Takes a full-screen ad from its request to its close. Request finds an app and downloads the
 * video and then the picture, or the picture alone for static ads and weak devices.
 * ShowInterstitial builds the view; once that opens, the show is counted and the icon is fetched
 * for the install panel. The awaiting_ field names the file whose news matters at the moment.
 * Closing ends in Dispose, which clears the listener, and a null listener makes later requests and
 * shows return at once.
 */
#include "promo/house_ads/flows/interstitial_content.h"

#include "framework/basement/events/next_frame_call.h"
#include "framework/basement/utils/utils.h"
#include "framework/basement/views/service_fade.h"
#include "promo/house_ads/cache/target_ad_manager.h"
#include "promo/house_ads/views/interstitial_view.h"

namespace Daxo::ADS::TargetAd {
namespace {

using namespace TargetAdManager;

constexpr char kContentLoad[] = "Content load ";

bool IsTooWeakForVideo() {
  const DeviceFacts& device = Device::Facts();
  // One shortfall is enough: 700 MB of memory fails whatever the graphics, while exactly 750, 256
  // and 2048 pass.
  return device.memoryMb < 750 || device.graphicsMemoryMb < 256 || device.maxCubeMapSize < 2048;
}

}  // namespace

void InterstitialContent::Request(const std::string& alias, const std::string& suffix) {
  if (!adapter) return;
  if (content == AdContent::Banner) {
    return Fail(kCodeInternalError, "BannerOnly restriction impracticable for Interstitial");
  }
  const bool forceStaticOnly = IsTooWeakForVideo();
  // A rewarded ad has no static form to fall back on, so a weak device gets none.
  if (forceStaticOnly && content == AdContent::Rewarded) return Fail(kCodeNoApp, "");
  // Must come before FindApp, which overwrites cachedApp; after that the old app could no longer
  // be told to drop this observer.
  LeaveApp();
  if (!FindApp(alias, suffix)) return;
  Download(forceStaticOnly || content == AdContent::Static ? Awaiting::Image : Awaiting::Video, kCodeNoApp, "");
}

void InterstitialContent::StartLoadImageAftartVideo() {
  if (adapter && cachedApp) Download(Awaiting::Image, kCodeNetworkError, kContentLoad);
}

void InterstitialContent::Download(Awaiting file, int failureCode, std::string_view failurePrefix) {
  const auto self = shared_from_this();
  awaiting_ = file;
  try {
    file == Awaiting::Video ? cachedApp->DownloadVideo(*this) : cachedApp->DownloadImage(*this);
  } catch (const std::exception& error) {
    Utils::LogException(error, kLogTag);
    Fail(failureCode, std::string(failurePrefix) + error.what());
  }
}

void InterstitialContent::ReportFailure(int code, const std::string& message) {
  if (adapter) adapter->OnAdFailedToLoad(code, message);
}

void InterstitialContent::OnVideoStateChanged(int state) {
  if (awaiting_ != Awaiting::Video) return;
  awaiting_ = Awaiting::Nothing;
  if (state == FileState::kDownloadFailed) {
    Fail(kCodeNetworkError, kContentLoad + std::to_string(state));
  } else if (state == FileState::kReady) {
    NextFrameCall::Add({this, &InterstitialContent::StartLoadImageAftartVideo});
  } else {
    // The file is unavailable rather than failed, so another request starts without a word to the
    // listener.
    NextFrameCall::Add({this, &InterstitialContent::RequestNext});
  }
}

void InterstitialContent::OnImageStateChanged(int state) {
  if (awaiting_ != Awaiting::Image) return;
  awaiting_ = Awaiting::Nothing;
  if (state == FileState::kDownloadFailed) {
    Fail(kCodeNetworkError, kContentLoad + std::to_string(state));
  } else if (content == AdContent::Static && state != FileState::kReady) {
    // A static ad has nothing but its picture to show. A video ad counts as loaded even when its
    // picture is unavailable.
    Fail(kCodeNoApp, kContentLoad + std::to_string(state));
  } else {
    NextFrameCall::Add({this, [this] {
                          // The flow may be disposed before the next frame, which leaves no
                          // listener to tell.
                          if (adapter) adapter->OnAdLoaded();
                        }});
  }
}

void InterstitialContent::OnIconLoaded(bool /*success*/) {
  // The panel is created whether or not the icon arrived.
  if (awaiting_ == Awaiting::Icon && view) view->CreateInstallPanel();
}

void InterstitialContent::SetMute(bool mute) {
  // Kept for a view that is created later, as SetMute may come before the show.
  muted = mute;
  if (view) view->SetMute(mute);
}

void InterstitialContent::ShowInterstitial() {
  if (!adapter) return;
  // With nothing to show, the listener still gets its OnAdClosed and is disposed, as after a
  // normal show.
  if (!cachedApp || content == AdContent::Uncnow) return OnInterstitialClosed();
  DestroyView();
  const bool rewards = content == AdContent::Rewarded;
  view = InterstitialView::Create(*cachedApp, {this, &InterstitialContent::OnInterstitialClosed},
                                  {this, &InterstitialContent::OnInterstitialClicked},
                                  rewards ? minDelayRewardedCloseSeconds : minDelayInterstitialCloseSeconds, content,
                                  muted);
  if (content == AdContent::Static) {
    view->ShowStaticOnly();
    // There is no video whose start would report the opening, so it is reported here.
    OnInterstitialOpened();
    return;
  }
  SetLoadingShown(true);
  view->CreateVideoView({this, &InterstitialContent::OnInterstitialOpened},
                        rewards ? Action{this, &InterstitialContent::OnVideoCompleted} : Action{},
                        {this, &InterstitialContent::OnVideoRestart});
}

void InterstitialContent::OnInterstitialOpened() {
  const auto self = shared_from_this();
  LogEvent("Shown", cachedApp->identifier());
  SetLoadingShown(false);
  view->Play();
  CountShow();
  awaiting_ = Awaiting::Icon;
  cachedApp->DownloadIcon(*this);
  // Comes last, since the listener may dispose the flow in answer, and that destroys the view.
  adapter->OnAdOpened();
}

void InterstitialContent::OnInterstitialClicked() {
  if (!view) return;
  const auto self = shared_from_this();
  LogEvent("Click", cachedApp->identifier());
  adapter->OnAdClicked();
  OpenStore(*cachedApp, model, Type());
  // The view of a rewarded ad stays open after a click. Others lose theirs at once, which also
  // makes a second click return early, and report the close on the next frame.
  if (content == AdContent::Rewarded) return;
  DestroyView();
  NextFrameCall::Add({this, &InterstitialContent::OnInterstitialClosed});
}

void InterstitialContent::OnVideoCompleted() {
  LogEvent("Complete");
  adapter->OnVideoCompleted();
}

void InterstitialContent::OnInterstitialClosed() {
  // A null listener means that the flow is already disposed, so a second close does nothing.
  if (!adapter) return;
  const auto self = shared_from_this();
  LeaveAppAndTrim();
  adapter->OnAdClosed();
  Dispose();
}

void InterstitialContent::Dispose() {
  awaiting_ = Awaiting::Nothing;
  LeaveApp();
  DestroyView();
  // The field is cleared before the call, so a listener that calls Dispose again from inside it is
  // not disposed twice.
  if (IInterstitialListener* listener = std::exchange(adapter, nullptr)) listener->Dispose();
}

void InterstitialContent::DestroyView() {
  SetLoadingShown(false);
  if (view) view->Destroy();
  view = nullptr;
}

void InterstitialContent::SetLoadingShown(bool shown) {
  // Only a change gets through, which keeps shows and hides of the loading screen paired. Dispose
  // after an opened ad asks to hide it again, and nothing happens.
  if (std::exchange(showsLoading_, shown) == shown) return;
  shown ? ServiceFade::ShowLoadingUI() : ServiceFade::HideLoadingUI();
}

void InterstitialContent::LogEvent(const std::string& state, const std::string& app) const {
  AnalyticsLog(model, Utils::NameOf(Type()), state, app);
}

}  // namespace Daxo::ADS::TargetAd
