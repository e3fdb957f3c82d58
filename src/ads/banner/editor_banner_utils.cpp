/*
 * Guesses how large a banner would be on a real device and where it would lie, from a small table
 * of known devices. A request finds the row nearest in aspect, SizeAsOn stretches that row's
 * banner to the given screen, and the corner follows from the banner's position. GetBannerRect
 * joins both steps, and DrawBannerRectGUI draws the result. No state is kept, so a changed screen
 * size shows at the next call.
 */
#include "ads/banner/editor_banner_utils.h"

#include "ads/banner/banner_anchor.h"
#include "platform/render/display.h"

namespace Daxo::ADS::Core::EditorBannerUtils {
namespace {

struct BannerProp {
  constexpr BannerProp(Vec2 resolution, float bannerWidth)
      : aspect(resolution.x / resolution.y),
        banner_scale(bannerWidth / AdSize::Standard_banner_320x50().w),
        resolution(resolution) {}

  float aspect;
  float banner_scale;
  Vec2 resolution;
};

// The rows must stay in ascending order of aspect, since Nearest lets a later row win a tie. The
// second one has aspect 800 / 480 = 1.67 and scale 480 / 320 = 1.5.
constexpr BannerProp banner_aspects[] = {
    {{2048, 1536}, 640}, {{800, 480}, 480}, {{1920, 1080}, 1056}, {{1280, 640}, 640}, {{1110, 540}, 528}};
constexpr float kSmartBannerHeight = 40;

// A tie goes to the wider one.
const BannerProp& Nearest(float aspect) {
  const BannerProp* best = banner_aspects;
  for (const BannerProp& each : banner_aspects) {
    if (std::abs(each.aspect - aspect) <= std::abs(best->aspect - aspect)) best = &each;
  }
  return *best;
}

// A 1600x960 screen matched to the 800x480 row gets scale 1600 / 800 * 1.5 = 3, so 320x50 becomes
// 960x150. A smart or empty size takes the display's full width and a height of 3 * 40 = 120.
Vec2 SizeAsOn(const BannerProp& device, AdSize ad_size, Vec2 screen) {
  const float scale = std::max(screen.x, screen.y) / device.resolution.x * device.banner_scale;
  if (ad_size == AdSize::Smart_banner() || ad_size == AdSize{}) return {Display::Size().x, scale * kSmartBannerHeight};
  return ad_size.ToVector2() * scale;
}

}  // namespace

Vec2 GetAdSizeForScreen(AdSize ad_size, float screen_width, float screen_height) {
  // Portrait and landscape give the same aspect, at least 1, as the table holds landscape
  // resolutions only.
  const auto [shorter, longer] = std::minmax(screen_width, screen_height);
  return SizeAsOn(Nearest(longer / shorter), ad_size, {screen_width, screen_height});
}

Vec2 GetAdSizeForCurrentScreen(AdSize ad_size) {
  return GetAdSizeForScreen(ad_size, Display::Size().x, Display::Size().y);
}

Vec2 GetBannerTopLeftCorner(AdPosition ad_position, Vec2 ad_size_px) {
  if (ad_position > AdPosition::Bottom_Right) return {};
  const Vec2 anchor = GetAnchor(ad_position);
  // The anchor's y counts upwards and the result downwards, hence the flip: anchor {0.5, 0} gives
  // half the spare width and all of the spare height, the bottom centre.
  return (Display::Size() - ad_size_px) * Vec2{anchor.x, 1 - anchor.y};
}

ui::Debug::Area GetBannerRect(AdSize banner_size, AdPosition banner_pos, float aspect) {
  // A given aspect only picks the table row; the size is still scaled to the real display. It must
  // be longer over shorter, as it is not reordered here.
  const Vec2 size =
      aspect == 0 ? GetAdSizeForCurrentScreen(banner_size) : SizeAsOn(Nearest(aspect), banner_size, Display::Size());
  const Vec2 corner = GetBannerTopLeftCorner(banner_pos, size);
  return {corner.x, corner.y, size.x, size.y};
}

void DrawBannerRectGUI(AdSize banner_size, AdPosition banner_pos, float aspect, Color color, const std::string& label) {
  // Replaced before measuring, because SizeAsOn would treat an empty size as a smart banner.
  if (banner_size == AdSize{}) banner_size = AdSize::Standard_banner_320x50();
  if (color == kClear) color = kWhite;
  color.a = 0.5f;
  ui::Debug::Button(GetBannerRect(banner_size, banner_pos, aspect),
                    label + banner_size.ToString() + "\nDebug content overlap at\n800x480 and 2960x1440 resolutions",
                    {.background = color});
}

}  // namespace Daxo::ADS::Core::EditorBannerUtils
