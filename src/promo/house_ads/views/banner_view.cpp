/*
 * Builds the banner strip once and then only swaps its pictures, texts and callbacks. One routine,
 * running while the strip is visible, drives all that moves: the growth to full height, the
 * scrolling background, the pulsing button and the clock that ends an app's turn. The setters
 * mostly record targets, which Step then approaches frame by frame. After Dispose the nodes are
 * gone, so the setters that touch them turn back early.
 */
#include "promo/house_ads/views/banner_view.h"

#include "ads/banner/banner_anchor.h"
#include "ads/banner/editor_banner_utils.h"
#include "framework/basement/agents/service_container.h"
#include "framework/basement/events/coroutine_handler.h"
#include "framework/basement/utils/texture2d_utils.h"
#include "framework/basement/utils/utils.h"
#include "framework/basement/views/canvas_constructor.h"
#include "platform/core/log.h"
#include "platform/scene/clock.h"
#include "platform/ui/visuals/clip.h"
#include "promo/house_ads/cache/target_ad_manager.h"
#include "promo/house_ads/views/view_resources.h"

namespace Daxo::ADS::TargetAd {
namespace {

using namespace ViewResources;

// Lower than the full-screen ad's 32767, so that ad covers the banner.
constexpr int kSortOrder = 32762;
constexpr Color kDimmed{0.67f, 0.67f, 0.67f, 1};
// One way only, so a full cycle takes ten seconds.
constexpr float kScrollSeconds = 5;
constexpr float kGrowSeconds = 0.5f;
// Of the banner's height.
constexpr float kPulseDepth = 0.16f;

// From 0 to 1 and back, one way in each unit of `t`.
float BackAndForth(float t) { return 1 - std::abs(std::fmod(t, 2.0f) - 1); }

}  // namespace

BannerView::BannerView() {
  ui::Canvas& canvas =
      CanvasConstructor::CreateCanvas("BannerCanvas", ui::Canvas::Mode::Overlay, ServiceContainer::gameObject());
  canvas.SetReferenceSize(std::nullopt).sortOrder = kSortOrder;
  canvasObj = canvas.GetNode().Hide();

  bannerTran = ui::AddPanel(*canvasObj, "BannerView", kClear, {{{0.5f, 0}, {0.5f, 0}}, {}, {}, {0.5f, 0}}).GetBox();
  Node& banner = bannerTran->GetNode();
  // Cuts off what sticks out while the strip is still growing, and the part of the background that
  // is taller than the strip.
  banner.Add<ui::Clip>();
  AddClick(banner, {this, &BannerView::OnBannerClick});

  bgTran = ui::BoxOf(ui::AddBox(banner, "Background", {{{0, 0}, {1, 0}}, {}, {0, 10}, {0.5f, 0}}));
  bgImage = ui::AddPanel(bgTran->GetNode(), "bg", kDimmed, {{{0, 0}, {1, 1}}, {}, {}, {0.5f, 0}});
  // The picture keeps its ratio and so gets a height of its own, which Step reads once it is laid
  // out.
  bgAspectFilter = bgImage->GetNode().Add<ui::AspectFit>(ui::AspectFit::Mode::Cover);

  iconImage = AddPicture(banner, "Icon", {}, ui::Between({0.02f, 0.01f}, {0.19f, 0.98f}));
  installImage = AddPicture(banner, "Install", {}, ui::Between({0.81f, 0.21f}, {0.99f, 0.99f}));
  nameText = AddText(banner, "", 100, ui::Between({0.2f, 0}, {0.8f, 1}), /*outlined=*/true);
  if (const std::string store = GetMarketName(); !store.empty()) {
    AddText(banner, store, 40, ui::Between({0.8f, 0}, {1, 0.19f}), /*outlined=*/true);
  }
}

bool BannerView::Refuses(std::string_view what) const {
  if (disposed) Log::Error("{}Banner disposed already but you try set {}", TargetAdManager::kLogTag, what);
  return disposed;
}

void BannerView::SetAnchor(AdPosition newPosition) {
  if (Refuses("anchor")) return;
  const Vec2 anchor = Core::GetAnchor(newPosition == AdPosition::Undefined ? AdPosition::Bottom_Centered : newPosition);
  // Anchor and pivot are the same point, so the strip grows away from its edge: with {0.5, 0} it
  // rises from the bottom centre.
  bannerTran->SetAnchors(anchor, anchor).SetPivot(anchor);
}

void BannerView::SetSize(AdSize size) {
  if (disposed) return;
  const Vec2 pixels =
      Device::IsEditor() ? Core::EditorBannerUtils::GetAdSizeForCurrentScreen(size) : AdSize::ConvertToPixels(size);
  bannerHeight = pixels.y;
  // The width changes at once, but the height keeps its current value and is left for Step to
  // bring to bannerHeight.
  bannerTran->SetExtraSize({pixels.x, currBannerHeight});
  // The picture's height follows the banner's width.
  if (bgHeight > 0) bgHeight = kNotMeasured;
}

void BannerView::SetContent(Action OnClick, const std::string& appName, Picture appIcon, Picture installIcon,
                            std::string_view backgroundImage) {
  if (Refuses("new content")) return;
  // This drops the caller's own click callbacks too, so they have to be added again after each
  // call.
  clickEvent.Clear();
  clickEvent += std::move(OnClick);
  nameText->text = appName;
  iconImage->picture = std::move(appIcon);
  installImage->picture = std::move(installIcon);
  // Restarts the count towards the duration, along with the scroll and the pulse.
  time = 0;

  const Picture background = backgroundImage.empty() ? Picture() : Texture2DUtils::Create(backgroundImage);
  // Bytes that can't be read as an image are logged, and the banner goes on without a background.
  if (!background && !backgroundImage.empty()) Utils::LogException(std::runtime_error("not an image"), "Read texture");
  bgImage->picture = background;
  bgImage->GetNode().SetShown(static_cast<bool>(background));
  if (background) bgAspectFilter->SetRatio(RatioOf(background));
  bgTran->SetOffset({});
  // The height depends on the layout, so it is left for Step to measure. Without a picture the
  // marker is negative, and Step neither measures nor scrolls.
  bgHeight = background ? kNotMeasured : kNoBackground;
}

void BannerView::SetVisible(bool visible) {
  if (Refuses("visible")) return;
  canvasObj->SetShown(visible);
  if (!visible) {
    // With the routine stopped, `time` stands still, so hidden seconds don't count towards the
    // duration. The zero height makes the next showing grow from nothing again.
    updateAction.Stop();
    SetHeight(0);
    return;
  }
  if (!updateAction.IsRunning()) updateAction = CoroutineHandler::Start(Animate(this));
  // The event is emptied before it runs, so a callback added meanwhile waits for the next showing.
  Utils::Try(TargetAdManager::kLogTag, std::exchange(shownEvent, {}));
}

void BannerView::SetDuration(float seconds, Action OnDone) {
  // Without a callback the duration is 0, which Step takes as no limit.
  duration = OnDone ? seconds : 0;
  doneEvent = std::move(OnDone);
}

void BannerView::Dispose() {
  // The destructor calls this too, so it has to bear being run twice.
  disposed = true;
  updateAction.Stop();
  if (canvasObj) canvasObj->Destroy();
}

Routine BannerView::Animate(Ref<BannerView> view) {
  while (true) {
    co_await EndOfFrame();
    // The view may have been destroyed during the wait, so it is checked before each step.
    if (!view) co_return;
    view->Step(Clock::RealDelta());
  }
}

void BannerView::Step(float seconds) {
  time += seconds;
  // With a picture 300 high in a strip of 100, the offset goes from 0 to -200 in five seconds and
  // back in the next five. A picture no taller than the strip stays put.
  if (bgHeight > 0)
    bgTran->SetOffset({0, -std::max(bgHeight - bannerHeight, 0.0f) * BackAndForth(time / kScrollSeconds)});
  // In a strip 100 high the button is 16 smaller after one second and back to full size after two.
  const float shrink = bannerHeight * kPulseDepth * BackAndForth(time);
  installImage->GetBox().SetExtraSize({-shrink, -shrink});

  // A strip 100 high grows by 20 in a step of 0.1 seconds, so it takes half a second from nothing.
  // The background is measured only after that, and a result of 0 or less turns the scroll off.
  if (currBannerHeight != bannerHeight) {
    SetHeight(Approach(currBannerHeight, bannerHeight, seconds * bannerHeight / kGrowSeconds));
  } else if (bgHeight == kNotMeasured) {
    const float measured = bgImage->GetBox().ExtraSize().y;
    bgHeight = measured > 0 ? measured : kNoBackground;
  }
  // This may destroy the view.
  if (duration > 0 && time > duration) std::exchange(doneEvent, nullptr)();
}

void BannerView::SetHeight(float height) {
  currBannerHeight = height;
  bannerTran->SetExtraSize({bannerTran->ExtraSize().x, height});
}

}  // namespace Daxo::ADS::TargetAd
