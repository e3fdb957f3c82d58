#pragma once

#include <string>

#include "framework/basement/ads/ad_types.h"
#include "platform/ui/debug_controls.h"

// Estimates a banner's pixels from those it takes on typical devices, for where the screen's density means nothing.
namespace Daxo::ADS::Core::EditorBannerUtils {

Vec2 GetAdSizeForScreen(AdSize ad_size, float screen_width, float screen_height);
Vec2 GetAdSizeForCurrentScreen(AdSize ad_size);
// From the top left of the screen.
Vec2 GetBannerTopLeftCorner(AdPosition ad_position, Vec2 ad_size_px);
// As on a device of that aspect; 0 means the screen's own.
ui::Debug::Area GetBannerRect(AdSize banner_size, AdPosition banner_pos, float aspect = 0);
// For a handler of the debug controls' pass.
void DrawBannerRectGUI(AdSize banner_size, AdPosition banner_pos, float aspect = 0, Color color = kClear,
                       const std::string& label = "");

}  // namespace Daxo::ADS::Core::EditorBannerUtils
