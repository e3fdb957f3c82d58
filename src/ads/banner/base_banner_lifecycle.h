#pragma once

#include <optional>
#include <string>

#include "framework/basement/ads/ad_types.h"
#include "framework/basement/views/ordered_views_manager.h"
#include "framework/basement/views/service_fade.h"

namespace Daxo::ADS::Core {

// Decides, scene by scene, whether and where a banner shows. It hides the banner for every fade, and under every
// overlay.
class BaseBannerLifecycle : public Tracked, public IFadeCallbackReceiver, public IOrderedView {
 public:
  // The second step of construction: takes the subclass's placement and starts following the fade.
  void Link();

  // Holds for the next refresh only.
  void OverrideSettings(std::optional<bool> visible = {}, AdPosition pos = AdPosition::Undefined, AdSize ad_size = {});
  void RefreshForCurrentScene();
  // Undefined and the zero size keep what is set. True when either is given.
  virtual bool Refresh(AdPosition ad_pos, AdSize ad_size);
  void Show();
  void Hide();

  bool IsVisible() const { return visible_now; }
  // Also while something covers it.
  bool ShouldVisible() const { return should_visible; }
  AdPosition GetPosition() const { return position; }
  AdSize GetSize() const { return size; }

  // What the next refresh would decide.
  bool IsVisible(const std::string& scene_name) const;
  AdPosition GetPosition(const std::string& scene_name) const;
  AdSize GetSize(const std::string& scene_name) const;

 protected:
  virtual bool InternalShow() = 0;
  virtual void InternalHide() = 0;
  virtual bool IsInternalEnabled() const = 0;
  virtual bool IsVisibleOnScene(const std::string& scene_name) const = 0;
  virtual AdPosition GetPositionOnScene(const std::string& /*scene_name*/) const { return AdPosition::Bottom_Centered; }
  virtual AdSize GetSizeOnScene(const std::string& scene_name) const = 0;
  virtual int GetVisibleOrder() const;

 private:
  void OnScreenBeganToGetDark() override { Hide(); }
  void OnScreenBecameFullyVisible() override { RefreshForCurrentScene(); }
  void OnVisibilityChanged(bool visible) override;
  void ResetOverride();
  void Log(const std::string& message) const;

  std::optional<bool> allow_next_show;
  AdPosition next_show_pos = AdPosition::Undefined;
  AdSize next_show_size;
  bool visible_now = false;
  bool should_visible = false;
  AdPosition position = AdPosition::Undefined;
  AdSize size;
};

}  // namespace Daxo::ADS::Core
