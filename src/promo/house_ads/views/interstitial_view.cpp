/*
 * Shows the full-screen ad and leads it from loading through the video to the end card. The
 * player's events drive it: the first time the video is ready, the owner's onShown callback runs,
 * and later times resume playback after a restart. The video's end, a skip and a late error all
 * lead to ShowEndCard. From then on staticMode is set, which changes what taps and the close
 * button do. The device's sleep time-out is shared with the game, so it is borrowed for the video
 * and given back.
 */
#include "promo/house_ads/views/interstitial_view.h"

#include "framework/basement/agents/service_container.h"
#include "framework/basement/events/coroutine_handler.h"
#include "framework/basement/events/next_frame_call.h"
#include "framework/basement/utils/utils.h"
#include "platform/ui/layout/aspect_fit.h"
#include "promo/house_ads/cache/target_ad_manager.h"
#include "promo/house_ads/views/view_resources.h"

namespace Daxo::ADS::TargetAd {
namespace {

using namespace ViewResources;

constexpr int kSortOrder = 32767;
// The fixed sizes of the panel's texts and buttons suit a screen whose shorter side is this long.
constexpr float kShortSide = 720;
constexpr Color kProgressColor{0, 0.9f, 1, 0.7f};
// The end card keeps the screen awake for this many real seconds before the game's own time-out
// returns.
constexpr float kAwakeAfterVideo = 15;

}  // namespace

InterstitialView& InterstitialView::Create(CachedApp& cachedApp, Action closed, Action click, int delaySeconds,
                                           AdContent content, bool mute) {
  Node& root = ui::AddCanvas(ServiceContainer::canvas(), "HomeVideo", ui::Canvas::Mode::Overlay, kSortOrder);
  root.Get<ui::Canvas>()->SetReferenceSize(Vec2{kShortSide, kShortSide});
  return root.Add<InterstitialView>(cachedApp, std::move(closed), std::move(click), delaySeconds, content, mute);
}

// Only stores values. The nodes are built in OnAttached, as they need the node this view sits on.
InterstitialView::InterstitialView(CachedApp& cachedApp, Action closed, Action click, int delaySeconds,
                                   AdContent content, bool mute)
    : cachedApp(cachedApp),
      closedAction(std::move(closed)),
      clickAction(std::move(click)),
      secondsLeft(delaySeconds),
      staticMode(content == AdContent::Static),
      muted(mute) {}

void InterstitialView::OnAttached() {
  Node& root = GetNode();
  rootRect = ui::BoxOf(root);
  // A square canvas counts as landscape.
  isPortrait = CanvasSize().y > CanvasSize().x;
  // Beside the buttons rather than above them, or an early tap on the close button would open the store.
  AddClick(ui::AddPanel(root, "Backdrop", kBlack).GetNode(), {this, [this] {
                                                                // During the video, taps are taken by the "Video
                                                                // blur" panel, which calls TapOnVideo instead.
                                                                if (staticMode) clickAction();
                                                              }});
  promoRect = ui::BoxOf(ui::AddBox(root, "Promo", {{{0, 0}, {1, 1}}, {}, {}, {0.5f, 1}}));
}

void InterstitialView::Destroy() {
  // Several paths may end the ad, and the calls after the first do nothing.
  if (std::exchange(disposed, true)) return;
  if (handler) handler->Stop();
  RestoreSleepTimeout();
  GetNode().Hide().Destroy();
}

void InterstitialView::CreateVideoView(Action onShown, Action rewarded, Action restarted) {
  if (disposed) return;
  onShownCallback = std::move(onShown);
  onRewarded = std::move(rewarded);
  onRestart = std::move(restarted);

  Node& root = GetNode();
  handler = root.Add<MoviePlayer>(cachedApp->GetVideoPathOrNull().value_or(""));
  handler->ready += {this, &InterstitialView::OnPrepared};
  handler->ended += {this, &InterstitialView::OnVideoCompleted};
  handler->failed += {this, &InterstitialView::OnVideoError};

  videoContainerObj = ui::AddBox(root, "VideoContainer").Hide();
  // Taking the promo box's index puts the video above the backdrop and below the promo box.
  videoContainerObj->SetSiblingIndex(promoRect->GetNode().SiblingIndex());
  rawBgView = ui::AddPanel(*videoContainerObj, "Video bg", kWhite);
  rawBgView->GetNode().Add<ui::AspectFit>(ui::AspectFit::Mode::Cover);
  AddClick(ui::AddPanel(*videoContainerObj, "Video blur", kBlack.WithAlpha(0.588f)).GetNode(),
           {this, &InterstitialView::TapOnVideo});
  rawView = ui::AddPanel(*videoContainerObj, "Video view", kWhite);
  // Lets taps on the video fall through to the blur panel behind it, which handles them.
  rawView->blocksTouches = false;

  progressRect = ui::AddPanel(root, "progress", kProgressColor, {{{0, 0}, {0, 0}}, {}, {0, 7}, {0.5f, 0}}).GetBox();
  // Without the icon there is no restart button, and restartButtonRect stays null.
  if (const Picture icon = LoadRestartIcon()) {
    restartButtonRect = AddPicture(promoRect->GetNode(), "RestartBtn", icon, ui::Centred({}, {120, 120})).GetBox();
    AddClick(restartButtonRect->GetNode().Hide(), {this, &InterstitialView::RestartVideo});
  }
  NextFrameCall::Add({this, &InterstitialView::PrepareHandler});
}

void InterstitialView::PrepareHandler() {
  // The view may have been destroyed in the frame between. If loading throws, the ad is closed,
  // since no player event can be counted on.
  if (!disposed && !Utils::Try(TargetAdManager::kLogTag, [this] { handler->Load(); })) closedAction();
}

void InterstitialView::OnPrepared() {
  // The callback is cleared as it runs, so its presence marks the first showing. A later "ready"
  // can only come from a restart.
  if (onShownCallback) {
    std::exchange(onShownCallback, nullptr)();
  } else {
    OnVideoRestartCompleted();
  }
}

void InterstitialView::Play() {
  if (disposed || staticMode) return;
  // The buttons come first: StartVideo shows the mute button, and the countdown writes to the
  // close button.
  CreateMuteButton();
  CreateCloseButton(LoadBgButtonIcon());
  // Added once here rather than in StartVideo, which runs again on each restart but needs the
  // fitter to be there.
  rawView->GetNode().Add<ui::AspectFit>(ui::AspectFit::Mode::Inside);
  StartVideo();
  // The wait is never longer than the video: 450 frames at 30 a second make 15 seconds, so a delay
  // of 30 becomes 15. If the player doesn't know its frames, the delay stands.
  if (handler->FrameRate() > 0 && handler->FrameCount() > 0) {
    secondsLeft =
        static_cast<int>(std::min<double>(secondsLeft, std::round(handler->FrameCount() / handler->FrameRate())));
  }
  StartCountdown();
}

void InterstitialView::StartVideo() {
  // Saved only if nothing is saved yet. A restart while the screen is still kept awake would
  // otherwise save kNeverSleep as the game's own value.
  if (!screenSleepDelay) screenSleepDelay = Device::SleepTimeout();
  Device::SetSleepTimeout(Device::kNeverSleep);
  if (muteButtonObj) muteButtonObj->Show();
  SetMute(muted);
  videoContainerObj->Show();
  for (const Ref<ui::Image>& image : {rawView, rawBgView}) {
    image->picture = handler->GetPicture();
    image->GetNode().Get<ui::AspectFit>()->SetRatio(RatioOf(image->picture));
  }
  handler->Play();
}

void InterstitialView::RestoreSleepTimeout() {
  if (screenSleepDelay) Device::SetSleepTimeout(*screenSleepDelay);
  // Clearing the value makes further calls harmless, as both the end card's timer and Destroy come
  // here.
  screenSleepDelay.reset();
}

void InterstitialView::OnVideoCompleted() {
  // The end card is already up, so a late event from the player must not build it again.
  if (staticMode) return;
  ShowEndCard();
  // The action is taken out as it is run, so a replay can't grant the reward a second time.
  std::exchange(onRewarded, nullptr)();
}

void InterstitialView::ShowEndCard() {
  staticMode = true;
  if (muteButtonObj) muteButtonObj->Hide();
  videoContainerObj->Hide();
  handler->Stop();
  // Shrinks the progress line to no width. The countdown leaves it alone in static mode.
  progressRect->SetAnchors({}, {});
  ShowInfoGroup();
  ShowPromoAnimation();
  closeButton->Run(CoroutineHandler::InstructionCallback(RealSeconds(kAwakeAfterVideo),
                                                         {this, &InterstitialView::RestoreSleepTimeout}));
}

void InterstitialView::OnVideoError(const std::string& error) {
  TargetAdManager::Log("Video error: " + error);
  restartButtonRect = nullptr;
  // Set before ShowStaticOnly, whose countdown reads it at once. The ad can then be closed after
  // one second.
  secondsLeft = 1;
  ShowStaticOnly();
  // A failure before the first showing still counts as shown, with the picture in the video's
  // place. After that, the end card replaces the broken video.
  if (onShownCallback) {
    std::exchange(onShownCallback, nullptr)();
  } else {
    ShowEndCard();
  }
}

void InterstitialView::ShowStaticOnly() {
  staticMode = true;
  // After a late video error the button is already there, and the call then changes nothing.
  CreateCloseButton(LoadBgButtonIcon());
  StartCountdown();
}

void InterstitialView::OnVideoRestartCompleted() {
  StartVideo();
  onRestart();
}

}  // namespace Daxo::ADS::TargetAd
