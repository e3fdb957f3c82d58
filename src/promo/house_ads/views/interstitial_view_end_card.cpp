/*
 * Switches an interstitial between its end card, a still picture with a tall install panel, and
 * the video with a lower one. ShowPromoAnimation fades the picture in and, a frame later, has
 * OpenInterAnimation resize the panel; RestartVideo reverses both. These fades and resizes run as
 * routines on closeButton, so stopping its routines ends whatever is half done before the opposite
 * change starts. Heights and alphas start from their current values, which lets a new routine take
 * over from an interrupted one.
 */
#include "framework/basement/events/coroutine_handler.h"
#include "framework/basement/utils/texture2d_utils.h"
#include "framework/basement/utils/utils.h"
#include "platform/scene/clock.h"
#include "platform/ui/layout/aspect_fit.h"
#include "promo/house_ads/views/interstitial_view.h"
#include "promo/house_ads/views/view_resources.h"

namespace Daxo::ADS::TargetAd {
namespace {

constexpr float kChangeSeconds = 0.7f;
constexpr float kEndPanelShare = 0.4f;
// Of the canvas width: the most that the icon takes from the texts.
constexpr float kWidestIconShare = 0.55f;

float HeightOf(const ui::Box& box) { return box.ExtraSize().y; }
void SetHeight(ui::Box& box, float height) { box.SetExtraSize({box.ExtraSize().x, height}); }

// Meant for a line stretched across its parent: an offset of 160 and a right margin of 130 give an
// extra width of -290, so the line ends 130 short of the right edge.
void PlaceLine(ui::Box& line, Vec2 offset, float rightMargin) {
  line.SetOffset(offset).SetExtraSize({-offset.x - rightMargin, HeightOf(line)});
}

}  // namespace

void InterstitialView::ShowPromoAnimation() {
  closeButton->StopRoutines();
  if (!promoImage) AddPromoImage();
  if (promoImage) closeButton->Run(DOAlpha(promoImage, 1, kChangeSeconds));
  closeButton->Run(CoroutineHandler::InstructionCallback(NextFrame(), {this, &InterstitialView::OpenInterAnimation}));
}

void InterstitialView::AddPromoImage() {
  cachedApp->ValidContent(AdContent::Static);
  // Leaving here, or when the picture fails to load, keeps promoImage empty. The end card then
  // opens without a picture, and the next ShowPromoAnimation tries again.
  if (cachedApp->imageCached != FileState::kReady) return;
  const Picture picture = Texture2DUtils::TryLoad(cachedApp->GetImagePathOrNull().value_or(""));
  if (!picture) return;
  Node& promo = promoRect->GetNode();
  promoImage = promo.Add<ui::Image>(picture);
  promoImage->color.a = 0;
  // A tap belongs to what lies behind: the backdrop, or the restarted video.
  promoImage->blocksTouches = false;
  promo.Add<ui::AspectFit>(ui::AspectFit::Mode::Inside, ViewResources::RatioOf(picture));
}

void InterstitialView::OpenInterAnimation() {
  const float canvasHeight = CanvasSize().y;
  // An extra height of -400 means that the picture's area is 400 shorter than its anchors span,
  // which leaves a band of 400.
  const float bandUnderPicture = -HeightOf(*promoRect);
  if (!isPortrait && restartButtonRect) restartButtonRect->SetOffset({0, (0.3f * canvasHeight - bandUnderPicture) / 2});
  closeButton->Run(
      DOSizeBottomPanel(true, isPortrait && promoImage ? bandUnderPicture : kEndPanelShare * canvasHeight));
}

void InterstitialView::RestartVideo() {
  restartButtonRect->GetNode().Hide();
  staticMode = false;
  secondsLeft = 1;
  HideInfoGroupAfter(5);
  // Has to come before the new routines are run, since it would stop them too. The delayed hiding
  // above runs on the view itself and is not affected.
  closeButton->StopRoutines();
  closeButton->Run(DOSizeBottomPanel(false, CalculateBottomPanelHeight()));
  if (promoImage) closeButton->Run(DOAlpha(promoImage, 0, kChangeSeconds));
  PrepareHandler();
}

Routine InterstitialView::DOSizeBottomPanel(bool visible, float height) {
  if (!bottomPanelRect) co_return;
  Routine resize = isPortrait ? SizePortraitPanel(visible, height) : SizeLandscapePanel(visible, height);
  co_await std::move(resize);
  // Reached only after the resize has ended, so the restart button does not appear while the panel
  // is still moving.
  if (visible && restartButtonRect) restartButtonRect->GetNode().Show();
}

// On a canvas of 600 by 1000, a column in a panel 410 high has cells of 590 by about 139 under a
// top margin of 70. Side by side the cells are 294 wide, so two fit in a row. The top margin
// leaves about 5 units under the name, whose height SizePortraitPanel sets.
ui::Grid::Rule InterstitialView::PortraitGrid(bool asColumn, float height) const {
  const float gap = 0.018f * CanvasSize().y;
  const Vec2 cell =
      asColumn ? Vec2{CanvasSize().x - 10, 0.42f * height - gap - 15} : Vec2{0.49f * CanvasSize().x, height - 75};
  const float top = asColumn ? std::floor(0.16f * height) + 5 : 65;
  return {.cell = cell, .spacing = {0, gap}, .margins = {.top = top}, .align = {0.5f, 1}};
}

Routine InterstitialView::SizePortraitPanel(bool visible, float height) {
  float current = HeightOf(*bottomPanelRect);
  const float speed = Utils::CalcMultiplier(current, height, kChangeSeconds);
  if (nameRect) SetHeight(*nameRect, visible ? 0.16f * height : 60);
  panelGridLayout->SetRule(PortraitGrid(visible, height));
  // Ends only when Approach lands exactly on the target; a panel that already has this height
  // waits for no frame.
  while (current != height) {
    co_await NextFrame();
    current = Approach(current, height, Clock::RealDelta() * speed);
    SetHeight(*bottomPanelRect, current);
  }
}

Routine InterstitialView::SizeLandscapePanel(bool visible, float height) {
  // The texts take over the room of the install button as it moves under them.
  float right = visible ? 130 : 10;
  const float targetRight = visible ? 10 : 130;
  float current = HeightOf(*bottomPanelRect);
  const float speed = Utils::CalcMultiplier(current, height, kChangeSeconds);
  closeButton->Run(DOMoveInstallButton(visible, height));
  while (current != height) {
    co_await NextFrame();
    // Height and margin share one step, and the height decides when the loop ends. Growing from
    // 170 to 400, the margin covers its 120 units about halfway through.
    const float step = Clock::RealDelta() * speed;
    current = Approach(current, height, step);
    right = Approach(right, targetRight, step);
    SetHeight(*bottomPanelRect, current);
    const float left = std::min(kWidestIconShare * CanvasSize().x, current) - 10;
    PlaceLine(*marketInfoRect, {left, 10}, right);
    if (nameRect) PlaceLine(*nameRect, {left, -10}, right);
  }
}

// Changes the button's anchors for that target, without moving it.
Vec2 InterstitialView::GetTargetInstallPos(bool enable, float panelHeight) {
  Node& button = installButtonRect->GetNode();
  // New anchors would shift the box, so its position is put back afterwards. Its offset is then
  // measured from the new anchors.
  const Vec3 position = button.LocalPosition();
  const Vec2 anchor = enable ? Vec2{0.5f, 0.5f} : Vec2{1, 1};
  installButtonRect->SetAnchors(anchor, anchor);
  button.SetLocalPosition(position);
  const float iconWidth = std::min(panelHeight - 10, kWidestIconShare * CanvasSize().x);
  // The open place is the middle of the room beside the icon: with a canvas 1000 wide and a panel
  // of 400, the icon takes 390 and the button goes 195 right of the centre, to 695. The other is
  // the corner where CreateInstallPanel puts the button in landscape.
  return enable ? Vec2{iconWidth / 2, -15} : Vec2{-70, -20};
}

Routine InterstitialView::DOMoveInstallButton(bool enable, float panelHeight) {
  // Must come before the offset is read, because it changes the anchors from which the offset is
  // measured.
  const Vec3 target = GetTargetInstallPos(enable, panelHeight);
  Vec3 offset = installButtonRect->Offset();
  const float speed = Utils::CalcMultiplier(offset, target, kChangeSeconds);
  while (offset != target) {
    co_await NextFrame();
    offset = Approach(offset, target, Clock::RealDelta() * speed);
    installButtonRect->SetOffset(offset.XY());
  }
}

Routine InterstitialView::DOAlpha(Ref<ui::Image> target, float alpha, float duration) {
  const float speed = Utils::CalcMultiplier(target->color.a, alpha, duration);
  while (target->color.a != alpha) {
    co_await NextFrame();
    target->color.a = Approach(target->color.a, alpha, Clock::RealDelta() * speed);
  }
}

}  // namespace Daxo::ADS::TargetAd
