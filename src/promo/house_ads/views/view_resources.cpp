/*
 * Supplies the views with bundled pictures, store names and ready-styled interface pieces. The
 * store helpers choose by target platform and give empty results elsewhere, which callers test
 * before they add a badge. The Add functions return the new piece, so that a caller can adjust it
 * further.
 */
#include "promo/house_ads/views/view_resources.h"

#include "framework/basement/utils/utils.h"
#include "framework/basement/views/canvas_constructor.h"

namespace Daxo::ADS::TargetAd::ViewResources {

std::string GetMarketName() {
  if (Utils::GetTargetPlatform() == DevicePlatform::IOS) return "App Store";
  return Utils::GetTargetPlatform() == DevicePlatform::Android ? "Google Play" : "";
}

Picture LoadMarketIcon() {
  if (Utils::GetTargetPlatform() == DevicePlatform::IOS) return Load("DaxoTarget/appStore");
  return Utils::GetTargetPlatform() == DevicePlatform::Android ? Load("DaxoTarget/googleMarket") : Picture();
}

// Asks for existence first, so a missing name yields an empty picture that callers can test.
Picture Load(std::string_view name) { return Picture::Exists(name) ? Picture::Named(name) : Picture(); }

ui::Image& AddPicture(Node& parent, std::string name, Picture picture, const ui::Place& place) {
  ui::Image& image = CanvasConstructor::AddObject(std::move(name), parent, place).Add<ui::Image>(std::move(picture));
  image.keepsAspect = true;
  return image;
}

ui::Label& AddText(Node& parent, std::string text, float largestSize, const ui::Place& place, bool outlined) {
  ui::Label& label = CanvasConstructor::AddText(parent, place);
  label.text = std::move(text);
  label.size = largestSize;
  label.color = kWhite;
  label.bold = true;
  label.outline = outlined ? 1.5f : 0;
  // App names are shown through this too, and any markup in them stays plain text.
  label.richText = false;
  return label;
}

PointerClickHandler& AddClick(Node& node, Action action) {
  // Adds a new handler on each call, so a second call on the same node does not replace the first
  // action.
  return node.Add<PointerClickHandler>().OnClick(std::move(action));
}

// Width over height, so 600 by 400 gives 1.5. The picture must not be empty, as its height is the
// divisor.
float RatioOf(const Picture& picture) { return picture.Size().x / picture.Size().y; }

}  // namespace Daxo::ADS::TargetAd::ViewResources
