/*
 * Makes the mute and close buttons in the top corners and runs the countdown that decides when the
 * ad may be closed. The countdown is one endless routine around secondsLeft: other code only sets
 * that number, and the routine picks it up, updates the label and unlocks the button. The first
 * press during a video leads to the end card, and a press there closes the ad.
 */
#include "promo/house_ads/views/interstitial_view.h"
#include "promo/house_ads/views/view_resources.h"

namespace Daxo::ADS::TargetAd {

using namespace ViewResources;

// Gives the face. The button around it is larger and invisible.
Node& InterstitialView::AddCornerButton(std::string name, std::string faceName, Picture face, bool onRight) {
  // Both sizes follow the canvas height. In portrait at 1280 the touch area is about 105 wide and
  // the face about 62.
  const float side = CanvasSize().y * (isPortrait ? 0.0822f : 0.11f);
  const float faceSide = CanvasSize().y * (isPortrait ? 0.0486f : 0.065f);
  const Vec2 corner{onRight ? 1.0f : 0.0f, 1};
  const Vec2 inwards{onRight ? -1.0f : 1.0f, -1};
  const ui::Place area = ui::Pinned(corner, inwards * 0.5f * side, {side, side});
  Node& button = ui::AddPanel(GetNode(), std::move(name), kClear, area).GetNode();
  // The centre lies 0.6 of the face's side from each edge, which leaves a gap of a tenth of that
  // side.
  const ui::Place visible = ui::Pinned(corner, inwards * 0.6f * faceSide, {faceSide, faceSide});
  return AddPicture(button, std::move(faceName), std::move(face), visible).GetNode();
}

void InterstitialView::CreateMuteButton() {
  const Picture ground = Load("DaxoTarget/btnMuteGround");
  const Picture waves = Load("DaxoTarget/btnMuteOn");
  // With a picture missing there is no button, so other code checks muteButtonObj and
  // muteButtonIndicatorObj before using them.
  if (!ground || !waves) return;
  Node& face = AddCornerButton("MuteVideo", "MuteVisible", LoadBgButtonIcon(), /*onRight=*/false);
  AddPicture(face, "MuteGround", ground);
  muteButtonIndicatorObj = AddPicture(face, "MuteIndicator", waves).GetNode();
  muteButtonObj = face.Parent();
  AddClick(*muteButtonObj, {this, &InterstitialView::MuteToggle});
}

void InterstitialView::SetMute(bool mute) {
  // Kept even when there is no player yet. StartVideo applies it again.
  muted = mute;
  if (handler) handler->SetMuted(mute);
  if (muteButtonIndicatorObj) muteButtonIndicatorObj->SetShown(!mute);
}

void InterstitialView::CreateCloseButton(Picture btnGroundSprite) {
  // Both the video and the static path ask for the button, and the first one makes it.
  if (closeButton) return;
  Node& face = AddCornerButton("CloseBtn", "CloseVisible", std::move(btnGroundSprite), /*onRight=*/true);
  closeTimer = AddText(face, "", 60, ui::Between({0.05f, 0.05f}, {0.95f, 0.95f}));
  closeButton = AddClick(*face.Parent(), {this, &InterstitialView::PressClose});
  closeButton->SetEnabled(false);
}

void InterstitialView::StartCountdown() {
  // Two routines at once would count down at double speed.
  mainAction.Stop();
  mainAction = Run(Countdown());
}

// It goes on after the count, for the progress line and for the short counts that follow a skip or a restart.
Routine InterstitialView::Countdown() {
  while (true) {
    if (!staticMode && handler->FrameCount() > 0) {
      // At 30 frames a second, 10 seconds into a video of 600 frames gives 0.5, half the width.
      const float played = handler->FrameRate() * handler->Position() / handler->FrameCount();
      progressRect->SetAnchors({}, {Clamp01(played), 0});
    }
    // From 2 the label shows 2, 1 and then "X" at one-second steps. At 0 the button is enabled and
    // the number drops to -1, which ends the count.
    if (secondsLeft >= 0) {
      UpdateTimer();
      closeButton->SetEnabled(secondsLeft == 0);
      --secondsLeft;
    }
    // After the count the loop runs every frame, so the progress line moves smoothly and a new
    // secondsLeft is noticed at once.
    const Wait pause = secondsLeft >= 0 ? RealSeconds(1) : NextFrame();
    co_await pause;
  }
}

void InterstitialView::UpdateTimer() { closeTimer->text = secondsLeft > 0 ? std::to_string(secondsLeft) : "X"; }

void InterstitialView::PressClose() {
  if (secondsLeft >= 0 || disposed) return;
  if (staticMode) return closedAction();
  // A skipped video earns nothing, so the reward is dropped before the shared ending runs.
  onRewarded = nullptr;
  OnVideoCompleted();
  // Locks the button for one more second, so a double tap on it can't also close the end card.
  secondsLeft = 1;
}

}  // namespace Daxo::ADS::TargetAd
