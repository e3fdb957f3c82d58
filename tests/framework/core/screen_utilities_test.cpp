/*
 * Exercises the screen helpers and the small random utilities on top of a simulated game owned by
 * the fixture. Tests that need a scene build it through the harness and advance it with Step or
 * Wait, while the random ones call their classes directly. Screen sizes, frame counts and expected
 * numbers are tied together, so changing one means working out the others again.
 */
#include <set>

#include "framework/basement/events/coroutine_handler.h"
#include "framework/core/screen/alignment.h"
#include "framework/core/screen/get_screen.h"
#include "framework/core/screen/screen_shoot_taker.h"
#include "framework/core/screen/smart_aspect_ratio.h"
#include "framework/core/utility/do_smooth_instruction.h"
#include "framework/core/utility/random_list.h"
#include "framework/core/utility/weighted_random.h"
#include "platform/render/display.h"
#include "platform/storage/files.h"
#include "platform/storage/folders.h"
#include "support/harness.h"

namespace Daxo {
namespace {

using testing::ElementsAre;
using testing::EndsWith;

struct ScreenUtilities : testing::Test {
  Harness game;
};

TEST_F(ScreenUtilities, AlignmentFindsACameraThatWakesWithIt) {
  using H = Alignment::hAlignment;
  using V = Alignment::vAlignment;
  // The view is 17.78 by 10 units around a camera at x 2, so its edges lie at -6.889, 10.889, -5
  // and 5. An absolute offset is added to the edge: 10.889 - 1 = 9.889. A relative one is a share
  // of the half view: 2 + 0.5 * 8.889 = 6.444. With vAlign none the item's own y is the base: 3 +
  // 1 = 4.
  const struct {
    H h;
    V v;
    bool relative;
    Vec2 offset;
    Vec2 expected;
  } cases[] = {{H::right, V::none, false, {-1, 1}, {9.889f, 4}},
               {H::center, V::bottom, true, {0.5f, 0.5f}, {6.444f, -2.5f}},
               {H::left, V::top, false, {}, {-6.889f, 5}}};
  const Node& scene = Stage::ActiveScene().Spawn("Scene", [&](Node& root) {
    for (const auto& each : cases) {
      Alignment& alignment = root.Child("Item", {3, 3, 7}).Add<Alignment>();
      alignment.hAlign = each.h;
      alignment.vAlign = each.v;
      alignment.relative = each.relative;
      alignment.xOffset = each.offset.x;
      alignment.yOffset = each.offset.y;
    }
    // Spawned after the items and not marked as main, so an item must find its camera without
    // relying on either.
    root.Child("Main Camera", {2, 0}).Add<Camera>().isMain = false;
  });
  game.Step();
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_LT(Distance(scene.Children()[i]->Position(), {cases[i].expected, 7}), 0.01f) << i;
  }
  EXPECT_NEAR(GetScreen::width(), 17.78f, 0.01f);
}

TEST_F(ScreenUtilities, TheCameraIsSizedByTheFirstRowNoWiderThanTheScreen) {
  const struct {
    int width, height;
    // 1280x800 keeps the half width of 16:9: 8.889 / 1.6 = 5.556. 1280x1024 is narrower than the
    // 4:3 case, yet comes out at 5 and not at something larger.
    float size;
  } cases[] = {{2340, 1080, 4.507f}, {1920, 1080, 5}, {1280, 800, 5.556f}, {2048, 1536, 5.714f}, {1280, 1024, 5}};
  for (const auto& each : cases) {
    game.Resize(each.width, each.height);
    Node& node = Stage::ActiveScene().Child("Camera");
    const Camera& camera = node.Add<Camera>();
    node.Add<SmartAspectRatio>();
    EXPECT_NEAR(camera.VisibleHalfHeight(), each.size, 1e-3f) << each.width << "x" << each.height;
  }
}

TEST_F(ScreenUtilities, ASmoothInstructionTakesItsDurationAndLandsExactly) {
  game.Step();
  float value = -1;
  int completed = 0;
  const auto start = [&](DoSmoothInstruction move) {
    CoroutineHandler::Start(move.OnComplete([&] { ++completed; }).Steps());
  };
  const Handler<float> store = [&](float now) { value = now; };
  start(DoSmoothInstruction(0, 10, 2, store).From());
  // From() makes the value run from 10 down to 0. Two seconds are 59 + 61 = 120 steps; the middle
  // is due after 59, which fits a first frame already spent when the coroutine starts.
  game.Step(59);
  EXPECT_NEAR(value, 5, 1e-3f);
  game.Step(61);
  EXPECT_EQ(value, 0);
  EXPECT_EQ(completed, 1);
  // With a duration of zero the end value and the completion must arrive inside Start, as no Step
  // follows.
  start(DoSmoothInstruction(0, 3, 0, store));
  EXPECT_EQ(value, 3);
  EXPECT_EQ(completed, 2);
}

TEST_F(ScreenUtilities, ARandomListRepeatsItsCycleUntilItHasGrownByTwo) {
  EXPECT_EQ(Utility::RandomList<int>().Get(), 0);
  Utility::RandomList<int> list(std::vector{1, 2, 3, 4, 5, 6, 7, 8});
  std::set<int> seen;
  for (int i = 0; i < 8; ++i) seen.insert(list.Get());
  EXPECT_EQ(seen.size(), 8u);
  // The first added element must leave the order alone, the second must bring a reshuffle on the
  // next Get.
  for (const bool reshuffles : {false, true}) {
    list.push_back(0);
    const std::vector<int> before = list;
    list.Get();
    EXPECT_EQ(list != before, reshuffles);
  }
}

TEST_F(ScreenUtilities, WeightsDecideHowOftenAnIndexComes) {
  EXPECT_EQ(WeightedRandom::RandomW({}), -1);
  int counts[3] = {};
  // The weights add up to 4, so index 0 should take a quarter of the 4000 draws, and a weight of
  // zero must never be drawn.
  for (int i = 0; i < 4000; ++i) ++counts[WeightedRandom::RandomW({1, 0, 3})];
  EXPECT_NEAR(counts[0], 1000, 100);
  EXPECT_EQ(counts[1], 0);
}

TEST_F(ScreenUtilities, HotKeysSaveShotsAtSizesOfTheScreensShape) {
  game.Resize(160, 90);
  const auto taker = Utility::ScreenShootTaker::Create(Key::F11, Key::F12, true);
  // 40x30 is 4:3 on a 16:9 screen and ends in a warning instead of a file. 32x18 at scale 2 is
  // saved as 64x36.
  taker->resolutions = {{40, 30, 1}};
  taker->AddКesolution({32, 18, 2});
  std::vector<bool> shutter;
  taker->OnScreenShutter += [&](bool open) { shutter.push_back(open); };
  game.Press(Key::F12);
  game.Press(Key::F11);
  game.Wait(1);
  const std::vector<std::string> files = Files::List(Folders::Data());
  ASSERT_THAT(files, ElementsAre(EndsWith("(160x90).png"), EndsWith("(64x36).png")));
  EXPECT_EQ(Picture::Decode(Files::Read(Folders::Data() + "/" + files[1])).PixelWidth(), 64);
  EXPECT_EQ(game.journal.Count("warning", "(40x30)"), 1);
  EXPECT_THAT(shutter, ElementsAre(true, false));
  EXPECT_EQ(Display::Size(), (Vec2{160, 90}));
}

}  // namespace
}  // namespace Daxo
