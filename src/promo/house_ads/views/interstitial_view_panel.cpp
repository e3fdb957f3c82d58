/*
 * Builds the install panel at the bottom of an interstitial and fades it in and out over the
 * video. CreateInstallPanel lays out icon, name, install button and store line for the
 * orientation, then either opens the end card or starts a timed hide. Later taps on the video go
 * through TapOnVideo, which toggles the group's alpha. The running fade and the pending hide are
 * kept in two handles, and FadeInfoGroup stops both before it starts anew.
 */
#include "framework/basement/events/coroutine_handler.h"
#include "framework/basement/views/fade_action.h"
#include "platform/ui/layout/stack.h"
#include "promo/house_ads/views/interstitial_view.h"
#include "promo/house_ads/views/view_resources.h"

namespace Daxo::ADS::TargetAd {
namespace {

using namespace ViewResources;

constexpr float kLeastPanelShare = 0.17f;
constexpr float kLandscapeButtonSide = 130;

}  // namespace

float InterstitialView::CalculateBottomPanelHeight() const {
  // The missing height is split above and below the video, so only half lies under it: on a canvas
  // 1000 high, an extra height of -500 gives a band of 250, which beats the least height of 170.
  const float bandUnderVideo = rawView ? -rawView->GetBox().ExtraSize().y / 2 : 0;
  return std::max(kLeastPanelShare * CanvasSize().y, bandUnderVideo);
}

void InterstitialView::CreateInstallPanel() {
  // An existing bottomPanelRect marks the panel as built, so a repeated call adds nothing.
  if (disposed || bottomPanelRect || !closeButton) return;
  const float height = CalculateBottomPanelHeight();
  const ui::Place band{{{0, 0}, {1, 0}}, {}, {0, height}, {0.5f, 0}};
  bottomPanelRect = ui::AddPanel(GetNode(), "InstallPanel", Color::FromBytes(0, 0, 0, 100), band).GetBox();
  Node& panel = bottomPanelRect->GetNode();
  AddClick(panel, clickAction);
  infoGroup = panel.Add<ui::AlphaGroup>();
  closeButton->GetNode().SetSiblingIndex(panel.SiblingIndex());

  float left = 10;
  if (cachedApp->icon) {
    AddPicture(panel, "Icon", cachedApp->icon, {{{0, 0}, {0.5f, 1}}, {10, 5}, {0, -30}, {isPortrait ? 0.5f : 0, 0.5f}});
    // The icon is as wide as its box is high, up to half the canvas. With a height of 170 and a
    // width of 1000 the named text starts at 10 + 140 + 20 = 170, and ends 135 before the right
    // edge to clear the button.
    left += std::min(height - 30, CanvasSize().x / 2);
  }
  if (!cachedApp->name.empty()) left += 20;
  const float textLeft = isPortrait ? 0 : left;
  const float textWidthChange = isPortrait ? 0 : -135 - left;

  Node& info = ui::AddBox(panel, "info", {{{0, 0}, {1, 1}}, {}, {}, {0.5f, 0}});
  if (!cachedApp->name.empty()) {
    const ui::Place line{{{0, 1}, {1, 1}}, {textLeft, isPortrait ? 0.0f : -10}, {textWidthChange, 60}, {0, 1}};
    ui::Label& name = AddText(isPortrait ? panel : info, cachedApp->name, 40, line, /*outlined=*/true);
    name.align = {0.5f, isPortrait ? 0.5f : 1};
    nameRect = name.GetBox();
    // In portrait the name is a child of the panel, whose grid would otherwise give it a cell.
    nameRect->SetIgnoresLayout(true);
  }

  const float side = isPortrait ? 0.43f * height : kLandscapeButtonSide;
  const ui::Place corner = ui::Pinned({1, 1}, {-side / 2 - 5, -20}, {side, side});
  installButtonRect = AddPicture(isPortrait ? info : panel, "InstallBtn", LoadInstallIcon(), corner).GetBox();
  AddClick(installButtonRect->GetNode(), clickAction);
  AddMarketInfo(info, {{{0, 0}, {1, 0}}, {textLeft, 10}, {textWidthChange, 30}, {0, 0}});

  if (isPortrait) {
    panelGridLayout = panel.Add<ui::Grid>(PortraitGrid(/*asColumn=*/false, height));
    // The bottom margin of 40 keeps the button above the store line, which starts at 10, is 30
    // high and ignores this layout.
    info.Add<ui::Stack>(ui::Stack::Rule{
        .axis = ui::Axis::Vertical, .margins = {.bottom = 40}, .keepLengths = true, .keepThickness = true});
  }
  if (staticMode) {
    ShowPromoAnimation();
  } else {
    HideInfoGroupAfter(3);
  }
}

void InterstitialView::AddMarketInfo(Node& info, const ui::Place& place) {
  Node& line = ui::AddBox(info, "MarketInfo", place);
  marketInfoRect = ui::BoxOf(line);
  marketInfoRect->SetIgnoresLayout(true);
  line.Add<ui::Stack>(ui::Stack::Rule{.keepLengths = true, .align = {0.5f, 0}});
  AddText(line, "FREE", 40, ui::Centred({}, {140, 0})).align = {1, 0};

  const Picture badge = LoadMarketIcon();
  if (!badge) return;
  AddPicture(line, "MarketIcon", badge, ui::Centred({}, {40, 0}));
  AddText(line, GetMarketName(), 23, ui::Centred({}, {150, 0})).align = {0, 0};
}

void InterstitialView::ShowInfoGroup() {
  FadeInfoGroup(1, 0.5f);
  // Has to follow the fade, which stops any pending hide.
  if (infoGroup && !staticMode) HideInfoGroupAfter(5);
}

void InterstitialView::HideInfoGroup() {
  // Checked when the delay fires, since the view may have been disposed or have gone static in the
  // meantime.
  if (!disposed && !staticMode) FadeInfoGroup(0, 1);
}

void InterstitialView::FadeInfoGroup(float alpha, float seconds) {
  visibleInfoGroupAction.Stop();
  bottomPanelDelay.Stop();
  if (!infoGroup) return;
  // Changes at once rather than at the end of the fade, so a panel that is fading out no longer
  // blocks touches.
  infoGroup->blocksTouches = alpha > 0;
  visibleInfoGroupAction = Run(Utils::FadeAction(infoGroup, alpha, seconds, nullptr, /*toggle_object=*/false));
}

void InterstitialView::HideInfoGroupAfter(float seconds) {
  bottomPanelDelay =
      Run(CoroutineHandler::InstructionCallback(RealSeconds(seconds), {this, &InterstitialView::HideInfoGroup}));
}

void InterstitialView::TapOnVideo() {
  if (!infoGroup) return;
  // A panel caught in the middle of a fade counts as hidden, so the tap brings it back.
  if (infoGroup->alpha < 1) {
    ShowInfoGroup();
  } else {
    HideInfoGroup();
  }
}

}  // namespace Daxo::ADS::TargetAd
