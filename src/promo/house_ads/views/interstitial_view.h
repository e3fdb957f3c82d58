#pragma once

#include <optional>

#include "platform/ui/builders.h"
#include "platform/ui/layout/grid.h"
#include "platform/video/movie_player.h"
#include "promo/house_ads/cache/cached_app.h"
#include "promo/house_ads/views/pointer_click_handler.h"

namespace Daxo::ADS::TargetAd {

// A full-screen ad: a video with a countdown and an info panel, and then an end card; or the end card alone. The game
// stands still meanwhile, so everything here runs in real time.
class InterstitialView final : public Component {
 public:
  // Covers the screen, in black at first.
  static InterstitialView& Create(CachedApp& cachedApp, Action closed, Action click, int delaySeconds,
                                  AdContent content, bool mute);
  InterstitialView(CachedApp& cachedApp, Action closed, Action click, int delaySeconds, AdContent content, bool mute);

  // `onShown` runs once: when the video can be played, or when the picture has taken its place.
  void CreateVideoView(Action onShown, Action onRewarded, Action onRestart);
  void ShowStaticOnly();
  void Play();
  void SetMute(bool mute);
  void CreateCloseButton(Picture btnGroundSprite);
  void Destroy();

  // For when the app's name and icon are settled.
  void CreateInstallPanel();
  void ShowInfoGroup();
  void HideInfoGroup();
  void ShowPromoAnimation();

 private:
  void OnAttached() override;
  Vec2 CanvasSize() const { return rootRect->Size(); }

  // The video.
  void PrepareHandler();
  void OnPrepared();
  void StartVideo();
  void OnVideoCompleted();
  void OnVideoError(const std::string& error);
  void ShowEndCard();
  void RestartVideo();
  void OnVideoRestartCompleted();
  void RestoreSleepTimeout();

  // The corner buttons.
  Node& AddCornerButton(std::string name, std::string faceName, Picture face, bool onRight);
  void CreateMuteButton();
  void MuteToggle() { SetMute(!muted); }
  void StartCountdown();
  Routine Countdown();
  void UpdateTimer();
  void PressClose();

  // The info panel.
  float CalculateBottomPanelHeight() const;
  void AddMarketInfo(Node& info, const ui::Place& place);
  void FadeInfoGroup(float alpha, float seconds);
  void HideInfoGroupAfter(float seconds);
  void TapOnVideo();

  // The end card. Its routines run on the close button, so that they can all be stopped together.
  void AddPromoImage();
  void OpenInterAnimation();
  Routine DOSizeBottomPanel(bool visible, float height);
  Routine SizePortraitPanel(bool visible, float height);
  Routine SizeLandscapePanel(bool visible, float height);
  ui::Grid::Rule PortraitGrid(bool asColumn, float height) const;
  Vec2 GetTargetInstallPos(bool enable, float panelHeight);
  Routine DOMoveInstallButton(bool enable, float panelHeight);
  static Routine DOAlpha(Ref<ui::Image> target, float alpha, float duration);

  Ref<CachedApp> cachedApp;
  Action closedAction;
  Action clickAction;
  Action onRewarded;
  Action onRestart;
  Action onShownCallback;
  // -1 once the ad may be closed.
  int secondsLeft;
  // The game's own time-out, while a video keeps the screen awake.
  std::optional<int> screenSleepDelay;
  // The picture is shown, not the video.
  bool staticMode;
  bool muted;
  bool isPortrait = false;
  bool disposed = false;

  RoutineHandle mainAction;
  RoutineHandle visibleInfoGroupAction;
  RoutineHandle bottomPanelDelay;

  Ref<MoviePlayer> handler;
  Ref<PointerClickHandler> closeButton;
  Ref<ui::AlphaGroup> infoGroup;
  Ref<ui::Label> closeTimer;
  Ref<ui::Image> rawView;
  Ref<ui::Image> rawBgView;
  Ref<ui::Image> promoImage;
  Ref<ui::Grid> panelGridLayout;
  Ref<Node> muteButtonObj;
  Ref<Node> muteButtonIndicatorObj;
  Ref<Node> videoContainerObj;
  Ref<ui::Box> rootRect;
  Ref<ui::Box> progressRect;
  Ref<ui::Box> promoRect;
  Ref<ui::Box> installButtonRect;
  Ref<ui::Box> bottomPanelRect;
  Ref<ui::Box> nameRect;
  Ref<ui::Box> marketInfoRect;
  Ref<ui::Box> restartButtonRect;
};

}  // namespace Daxo::ADS::TargetAd
