#pragma once

#include <string>
#include <string_view>

#include "platform/ui/builders.h"
#include "promo/house_ads/views/pointer_click_handler.h"

// The pictures and the small pieces that the views share. A picture that is missing is an empty one.
namespace Daxo::ADS::TargetAd::ViewResources {

// Both are empty where there is no store.
std::string GetMarketName();
Picture LoadMarketIcon();

Picture Load(std::string_view name);
inline Picture LoadInstallIcon() { return Load("DaxoTarget/installIcon"); }
inline Picture LoadRestartIcon() { return Load("DaxoTarget/btnPlay"); }
inline Picture LoadBgButtonIcon() { return Load("DaxoTarget/btnBg"); }

// It keeps its shape.
ui::Image& AddPicture(Node& parent, std::string name, Picture picture, const ui::Place& place = ui::Stretched());
// White and as large as fits.
ui::Label& AddText(Node& parent, std::string text, float largestSize, const ui::Place& place, bool outlined = false);
PointerClickHandler& AddClick(Node& node, Action action);

float RatioOf(const Picture& picture);

}  // namespace Daxo::ADS::TargetAd::ViewResources
