/*
 * Feeds OpeningWindowPlace a table of usable desktop areas and checks the rectangle it returns.
 * The one test body runs for each Desktop row and is named after it.
 */
#include <gmock/gmock.h>

#include "platform/window/window_place.h"

namespace {

struct Desktop {
  const char* name;
  // Without a value, the usable area is not known; that case and an area of no size both expect
  // 1280x720 at the origin.
  std::optional<DesktopRect> usable;
  DesktopRect place;

  friend void PrintTo(const Desktop& desktop, std::ostream* out) { *out << desktop.name; }
};

class WindowPlaceTest : public testing::TestWithParam<Desktop> {};

TEST_P(WindowPlaceTest, OpensWholeAtTheLargestWideSizeThatFits) {
  const DesktopRect place = OpeningWindowPlace(GetParam().usable);
  EXPECT_EQ(place, GetParam().place);
  // Cross-multiplied whole numbers catch a size one pixel off 16:9: 992 * 9 = 558 * 16 = 8928.
  EXPECT_EQ(place.width * 9, place.height * 16);
}

// The places are centred and at most 1280 wide. For Beside, 1000 / 16 leaves 62 whole steps, hence
// 992x558, and x is 1920 + 8 / 2.
INSTANTIATE_TEST_SUITE_P(OnDisplays, WindowPlaceTest,
                         testing::Values(Desktop{"FullHd", DesktopRect{0, 0, 1920, 1080}, {320, 180, 1280, 720}},
                                         // A panel at the top takes 27 px, and the window must not slip under it.
                                         Desktop{
                                             "LaptopUnderAPanel", DesktopRect{0, 27, 1366, 741}, {43, 37, 1280, 720}},
                                         Desktop{"Square", DesktopRect{0, 0, 1024, 768}, {0, 96, 1024, 576}},
                                         Desktop{"Small", DesktopRect{0, 0, 800, 600}, {0, 75, 800, 450}},
                                         Desktop{"Tall", DesktopRect{0, 0, 768, 1024}, {0, 296, 768, 432}},
                                         // The second of two displays side by side.
                                         Desktop{"Beside", DesktopRect{1920, 0, 1000, 700}, {1924, 71, 992, 558}},
                                         Desktop{"Unknown", std::nullopt, {0, 0, 1280, 720}},
                                         Desktop{"Empty", DesktopRect{0, 0, 0, 0}, {0, 0, 1280, 720}}),
                         [](const auto& desktop) { return std::string(desktop.param.name); });

}  // namespace
