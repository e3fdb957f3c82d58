/*
 * Keeps apart whether a banner is wanted and whether it is on screen. Show records the wish and
 * joins the view stack, whose calls to OnVisibilityChanged then show or hide the real banner. A
 * fade hides it at its start and refreshes it at its end, with a one-time override going before
 * the subclass's choice.
 */
#include "ads/banner/base_banner_lifecycle.h"

#include <limits>

#include "ads/ads_manager.h"
#include "ads/ads_texts.h"
#include "framework/basement/events/next_frame_call.h"
#include "framework/basement/utils/type_name.h"
#include "platform/scene/stage.h"

namespace Daxo::ADS::Core {

void BaseBannerLifecycle::Link() {
  // These calls need the finished subclass, so a constructor could not make them. The empty name
  // stands for no particular scene.
  position = GetPositionOnScene("");
  size = GetSizeOnScene("");
  ServiceFade::AddReceiver(this);
  // An editor starts in any scene, without a fade.
  if (Device::IsEditor()) NextFrameCall::Add({this, &BaseBannerLifecycle::RefreshForCurrentScene});
  Log("with system linked");
}

void BaseBannerLifecycle::OverrideSettings(std::optional<bool> visible, AdPosition pos, AdSize ad_size) {
  allow_next_show = visible;
  next_show_pos = pos;
  next_show_size = ad_size;
  Log(fmt::format("Override Visible {} pos: {} size: {}", visible ? FlagText(*visible) : "undefined",
                  Utils::NameOf(pos), ad_size.ToString()));
}

void BaseBannerLifecycle::ResetOverride() {
  allow_next_show.reset();
  next_show_pos = AdPosition::Undefined;
  next_show_size = {};
  Log("Reset override");
}

void BaseBannerLifecycle::RefreshForCurrentScene() {
  // Leaves before the reset, so an override waits until the banner is enabled.
  if (!IsInternalEnabled()) return;
  if (Device::IsMobile() || Device::IsEditor()) {
    if (const std::string scene = Stage::ActiveScene().name; IsVisible(scene)) {
      Refresh(GetPosition(scene), GetSize(scene));
      Show();
    } else {
      Hide();
    }
  }
  // Runs on platforms that show no banner too, so the override is used up there as well.
  ResetOverride();
}

bool BaseBannerLifecycle::Refresh(AdPosition ad_pos, AdSize ad_size) {
  if (ad_pos != AdPosition::Undefined) position = ad_pos;
  if (ad_size != AdSize{}) size = ad_size;
  return ad_pos != AdPosition::Undefined || ad_size != AdSize{};
}

void BaseBannerLifecycle::Show() {
  // Set before joining the stack, because OnVisibilityChanged ignores calls while it is false. The
  // wish stays even when the banner is disabled.
  should_visible = true;
  if (IsInternalEnabled()) OrderedViewsManager::AddView(this, GetVisibleOrder());
}

void BaseBannerLifecycle::Hide() {
  // With both flags cleared first, a call from the stack during the removal does nothing, and
  // InternalHide runs just once, below.
  visible_now = should_visible = false;
  OrderedViewsManager::RemoveView(this);
  InternalHide();
}

void BaseBannerLifecycle::OnVisibilityChanged(bool visible) {
  if (!should_visible || visible == visible_now) return;
  visible_now = visible;
  if (visible) {
    InternalShow();
  } else {
    InternalHide();
  }
}

bool BaseBannerLifecycle::IsVisible(const std::string& scene_name) const {
  // An override wins even in InitScene, where the banner is otherwise hidden.
  return allow_next_show ? *allow_next_show : scene_name != "InitScene" && IsVisibleOnScene(scene_name);
}

AdPosition BaseBannerLifecycle::GetPosition(const std::string& scene_name) const {
  return next_show_pos != AdPosition::Undefined ? next_show_pos : GetPositionOnScene(scene_name);
}

AdSize BaseBannerLifecycle::GetSize(const std::string& scene_name) const {
  return next_show_size != AdSize{} ? next_show_size : GetSizeOnScene(scene_name);
}

int BaseBannerLifecycle::GetVisibleOrder() const { return std::numeric_limits<int>::min(); }

void BaseBannerLifecycle::Log(const std::string& message) const {
  AdsManager::Log(Utils::ShortTypeName(typeid(*this)) + " " + message);
}

}  // namespace Daxo::ADS::Core
