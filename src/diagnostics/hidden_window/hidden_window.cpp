/*
 * Builds the information window over several frames and answers its buttons. NextRow stacks the
 * rows downward, so the order of calls in Build is the order on screen. The scroll area has to
 * come first, because it sets the content node the rows are added to, and the lists come after the
 * last row because they start at the height used so far. A started ad hides the panel, and
 * ShowPanelAgain brings it back when the ad closes.
 */
#include "diagnostics/hidden_window/hidden_window.h"

#include "ads/ads_manager.h"
#include "ads/rules/ads_settings.h"
#include "audio/audio_controller.h"
#include "audio/notifications/native_notifications.h"
#include "diagnostics/hidden_window/banner_controls.h"
#include "diagnostics/hidden_window/build_facts.h"
#include "diagnostics/hidden_window/layout.h"
#include "diagnostics/hidden_window/mediation_lists.h"
#include "diagnostics/hidden_window/time_helper.h"
#include "framework/basement/agents/service_container.h"
#include "framework/basement/utils/const_settings.h"
#include "framework/core/settings/daxo_settings.h"
#include "platform/device/links.h"
#include "platform/scene/app.h"

namespace Daxo {
namespace {

namespace AdsSettings = ADS::AdsSettings;
using ADS::AdType;
using HiddenWindow = HiddenInformation::HiddenWindow;
using TimeHelper = HiddenInformation::TimeHelper;

// The state is read once, when the row is built; a setting changed elsewhere later does not move
// the toggle.
void AddSwitch(Node& row, std::string label, bool isOn, void (*set)(bool)) {
  CanvasConstructor::AddToggle(row, std::move(label), isOn,
                               [set](CanvasConstructor::ChangeToggle&, bool on) { set(on); });
}

void SwitchTimeHelper(bool on) {
  if (on) {
    ServiceContainer::AddComponent<TimeHelper>();
  } else if (auto* helper = ServiceContainer::gameObject().Get<TimeHelper>()) {
    helper->DestroyComponent();
  }
}

// Keeps the scrolling content, drawn and touched, to its area less the Left and Right bar at the area's foot.
class ClipAboveTheBar final : public Component, public ui::Filter {
 public:
  ClipAboveTheBar(ui::Box& area, float barHeight) : area_(area), barHeight_(barHeight) {}

  Painter Apply(const Painter& painter) const override { return painter.Clipped(View()); }
  bool AdmitsTouch(Vec2 point) const override { return View().Contains(point); }

 private:
  // In the content's own space.
  Rect View() const {
    // The content moves as it scrolls while the clip must stay still over the area, so the
    // rectangle is mapped back through the content's current transform. With an area from y 0 to
    // 800 and a bar of 70, the part from 70 to 800 is kept before the mapping.
    Rect view = area_->Bounds();
    view.min.y += barHeight_;
    return GetNode().LocalToParent().Inverse().BoundsOf(view);
  }

  Ref<ui::Box> area_;
  float barHeight_;
};

// The call takes a mute flag, hence the inversion: switch on means not muted.
void SwitchMusic(bool on) { AudioController::MuteStreams(StreamGroup::MUSIC, !on); }
void OpenStorePage() { Links::Open(ConstSettings::GetApplicationMarketURL()); }

void TestPush() {
  NativeNotifications::Builder("Test Title", "Test message")
      .DelaySeconds(10)
      .OpenIntent("NotificationPushAds")
      .StyleType(DaxoSettings::settings().popul_notify_style)
      .Background(DaxoSettings::settings().popul_notify_background_res)
      .Build();
  // Comes after Build, so the notification is set up before the app is asked to quit.
  App::RequestQuit();
}

}  // namespace

Routine HiddenWindow::Build() {
  AddScrollArea();
  AddHeader();
  co_await NextFrame();
  AddControls();
  co_await NextFrame();
  lastInterstitialInfo = AddInfoRow("Last Ad Info");
  lastRewardedInfo = AddInfoRow("Last rewarded Info");
  UpdateLastInterInfo();
  UpdateLastRewardedInfo("");
  co_await NextFrame();
  AddLists();
  // Has to follow AddControls, which creates banner_ and the top or bottom toggle that the marker
  // reads.
  if (AdsManager::smallBannerLifecycle()) banner_->AddMarker();
}

Node& HiddenWindow::NextRow(const char* name, float height) {
  return AddObject(name, mainContentTran->GetNode(),
                   RowAt(std::exchange(contentHeight_, contentHeight_ + height), height));
}

void HiddenWindow::AddScrollArea() {
  baseObject->Add<ui::Image>(Color{0, 0.208f, 0.208f});
  mainScrollRect = AddRectView(*baseObject, 1000);
  mainScrollRect->GetBox().SetPlace(ui::Between({0, 0.17f}, {1, 1}));
  mainContentTran = mainScrollRect->content;
  // Sits on the content node, as it filters what that node draws and which touches it takes, but
  // measures against the scroll area around it.
  mainContentTran->GetNode().Add<ClipAboveTheBar>(mainScrollRect->GetBox(), controllsHeigh);
  mainContentTran->SetOffset({-rightScrollOffset / 2, 0}).SetExtraSize({-rightScrollOffset, 0});
  const ui::Place rightEdge{{{1, 0}, {1, 1}}, {}, {rightScrollOffset, 0}, {1, 0.5f}};
  mainScrollRect->SetBar(ui::AddSlider(mainScrollRect->GetNode(), "Scroll", ui::Axis::Vertical, kWhite.WithAlpha(0.7f),
                                       {0.63f, 1, 0.63f}, rightEdge));
}

void HiddenWindow::AddHeader() {
  constexpr float kLineHeight = 30;
  const std::string facts = DescribeBuild();
  // One line more than there are breaks: five breaks give 6 * 30 = 180. A line that wraps is not
  // counted.
  const auto lines = static_cast<float>(std::ranges::count(facts, '\n') + 1);
  ui::Label& header = AddWhiteText(NextRow("Header", lines * kLineHeight), facts, 0, 1);
  header.size = kLineHeight;
  header.outline = 1;
  header.align = {0.5f, 1};
}

void HiddenWindow::AddControls() {
  Node& rows = AddVertical(NextRow("Controls", 400));
  ui::BoxOf(rows).SetPlace(ui::Stretched());
  // Created before the rows that use it. It gets the scroll area because moving the banner to the
  // other side resizes that area.
  banner_ = baseObject->Add<BannerControls>(mainScrollRect->GetBox());

  Node& app = AddHorizontal(rows);
  AddButton(app, "Rate app", &OpenStorePage);
  AddSwitch(app, "Time Helper", ServiceContainer::gameObject().Get<TimeHelper>() != nullptr, &SwitchTimeHelper);
  AddButton(app, "Test Push", &TestPush);
  AddButton(app, "Close", {this, &HiddenWindow::CloseWindow});

  Node& modes = AddHorizontal(rows);
  AddSwitch(modes, "Enable Music", !AudioController::GetGroup(StreamGroup::MUSIC).IsMuted(), &SwitchMusic);
  AddSwitch(modes, "Debug Ads", AdsSettings::IsNativeDebugEnabled(), &AdsSettings::SetNativeDebug);
  AddSwitch(modes, "Prepare All", false, &AdsSettings::SetForcePrepareAllNetworksMode);

  Node& ads = AddHorizontal(rows);
  AddButton(ads, "Interstitial", {this, &HiddenWindow::TryInterstitial});
  AddButton(ads, "Rewarded", {this, &HiddenWindow::TryRewarded});
  banner_->AddSwitch(ads);
  banner_->AddPlacing(AddHorizontal(rows));
}

ui::Label& HiddenWindow::AddInfoRow(const char* name) {
  ui::Label& info = AddWhiteText(NextRow(name, 32), "", 0.25f, 1);
  info.align = {0, 0.5f};
  return info;
}

void HiddenWindow::AddLists() {
  // The lists lengthen the content themselves and contentHeight_ stays as it is, so a row added
  // through NextRow after this would land on top of them.
  auto& lists = mainContentTran->GetNode().Add<MediationLists>(contentHeight_);
  // Narrower by 25 and moved left by 12.5 about its middle, the bar keeps its left edge at 0 and
  // stops 25 short on the right, clear of the slider. Its parent is the scroll area and not the
  // content, so it stays in place while the lists scroll.
  const ui::Place bottom{
      {{0, 0}, {1, 0}}, {-rightScrollOffset / 2, 0}, {-rightScrollOffset, controllsHeigh}, {0.5f, 0}};
  Node& bar = AddObject("Lists", mainScrollRect->GetNode(), bottom);
  AddButton(bar, "Left", {&lists, &MediationLists::OnSwapLeft}).GetBox().SetPlace(ui::Between({0, 0}, {0.15f, 1}));
  AddButton(bar, "Right", {&lists, &MediationLists::OnSwapAdsRight}).GetBox().SetPlace(ui::Between({0.85f, 0}, {1, 1}));
}

void HiddenWindow::TryInterstitial() {
  // False means no ad was started; hiding the panel then would leave nothing to bring it back.
  if (!AdsManager::ShowInterstitial(true)) return;
  baseObject->Hide();
  AdsManager::OnInterstitialClosed() += {this, &HiddenWindow::ShowPanelAgain};
}

void HiddenWindow::TryRewarded() {
  const Action success{this, [this] { UpdateLastRewardedInfo("Success"); }};
  const Action fail{this, [this] { UpdateLastRewardedInfo("Fail"); }};
  if (!AdsManager::TryShowRewardedVideoAd(success, fail, true)) return;
  AdsManager::OnRewardedClosed() += {this, &HiddenWindow::ShowPanelAgain};
  baseObject->Hide();
}

void HiddenWindow::ShowPanelAgain() {
  baseObject->Show();
  // Both are removed whichever ad has closed, since each try subscribes anew and a handler left
  // behind would run again at a later close.
  AdsManager::OnInterstitialClosed() -= {this, &HiddenWindow::ShowPanelAgain};
  AdsManager::OnRewardedClosed() -= {this, &HiddenWindow::ShowPanelAgain};
  // The rewarded line is not touched here; the success and fail actions write it, as they alone
  // know the result.
  UpdateLastInterInfo();
}

void HiddenWindow::UpdateLastInterInfo() {
  const std::string info = AdsManager::GetInfoLastActiveAd(AdType::Interstitial);
  lastInterstitialInfo->text = "Last Interstitial" + (info.empty() ? " information not found" : ": " + info);
}

void HiddenWindow::UpdateLastRewardedInfo(const std::string& result) {
  const std::string info = AdsManager::GetInfoLastActiveAd(AdType::Rewarded);
  lastRewardedInfo->text = "Last Rewarded: " + result + (info.empty() ? "" : " " + info);
}

}  // namespace Daxo
