/*
 * Lets a tester show, hide and move the small banner, and marks its place with a panel while it is
 * hidden. A change of side or of place along it ends in MoveAlongSide, which requests the new
 * position and redraws the panel. The side is read from the toggle, so AddPlacing has to run
 * before AddMarker.
 */
#include "diagnostics/hidden_window/banner_controls.h"

#include "ads/ads_manager.h"
#include "ads/banner/banner_anchor.h"
#include "audio/controls/button_click_sound.h"

namespace Daxo {
namespace {

using ADS::AdPosition;
using Switch = CanvasConstructor::ChangeToggle;

// The inverse of GetAnchor.
AdPosition PositionAt(float share, bool bottom) {
  if (share < 0.5f) return bottom ? AdPosition::Bottom_Left : AdPosition::Top_Left;
  if (share > 0.5f) return bottom ? AdPosition::Bottom_Right : AdPosition::Top_Right;
  return bottom ? AdPosition::Bottom_Centered : AdPosition::Top_Centered;
}

Vec2 BannerAnchor() {
  const AdPosition position = AdsManager::GetAdPos();
  return position == AdPosition::Undefined ? Vec2{0.5f, 1} : ADS::Core::GetAnchor(position);
}

}  // namespace

void BannerControls::AddSwitch(Node& row) {
  const auto switchBanner = [this](Switch&, bool on) {
    on ? AdsManager::ShowSmallBanner() : AdsManager::HideSmallBanner();
    RefreshBannerPlace();
  };
  CanvasConstructor::AddToggle(row, "Small Banner", AdsManager::GetBannerVisible(), {this, switchBanner});
}

void BannerControls::AddPlacing(Node& row) {
  bannerDownToggle =
      CanvasConstructor::AddToggle(row, "Ad Bot|Top", true, {this, [this](Switch&, bool on) { MoveToSide(on); }});
  const std::pair<const char*, float> buttons[] = {{"Ad Left", 0}, {"Ad Center", 0.5f}, {"Ad Right", 1}};
  for (const auto& button : buttons) {
    CanvasConstructor::AddButton(row, button.first, {this, [this, share = button.second] { MoveAlongSide(share); }});
  }
}

void BannerControls::AddMarker() {
  bannerPlace = ui::AddPanel(GetNode(), "BannerPlace", {0.52f, 0.25f, 0.25f});
  bannerPlace->GetNode().Hide().Add<ButtonClickSound>();
  AdsInterop::OnShowBannerAd() += {this, [this](bool) { RefreshBannerPlace(); }};
  AdsInterop::OnHideBannerAd() += {this, &BannerControls::RefreshBannerPlace};
}

void BannerControls::MoveToSide(bool bottom) {
  const Vec2 anchor = BannerAnchor();
  // An anchor y of 0 means the bottom, so this returns when the banner is already on the wanted
  // side. From {0.5, 1} with bottom true the two differ, the scroll area gives up its lowest 17%
  // and the banner keeps x 0.5.
  if ((anchor.y == 0) == bottom) return;
  scrollArea_->SetAnchors({0, bottom ? 0.17f : 0}, {1, bottom ? 1 : 0.83f});
  MoveAlongSide(anchor.x);
}

void BannerControls::MoveAlongSide(float share) {
  AdsManager::RefreshSmallBanner(PositionAt(share, bannerDownToggle->IsOn()), {});
  RefreshBannerPlace();
}

void BannerControls::RefreshBannerPlace() {
  if (!bannerPlace) return;
  const float x = BannerAnchor().x;
  const float low = bannerDownToggle->IsOn() ? 0 : 0.85f;
  bannerPlace->GetNode().SetShown(!AdsManager::GetBannerVisible());
  // At the bottom the panel spans 0 to 0.15 of the height, at the top 0.85 to 1. Its pivot x
  // equals its anchor x, so at x 1 its 350 units extend to the left, inside the window.
  bannerPlace->GetBox().SetPlace({{{x, low}, {x, low + 0.15f}}, {}, {350, 0}, {x, low > 0 ? 1.0f : 0.0f}});
}

}  // namespace Daxo
