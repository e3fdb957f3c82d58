/*
 * Tests the interface widgets on a canvas in front of a camera: a sliding panel of pages with
 * items to carry, a money counter and a box that adapts to the screen. AddPanel assembles the
 * panel, its scroll area and its items and waits until it has slid in; the panel tests then drag
 * or call the pages and check the page index, scroll position or layout. Positions mix canvas
 * pixels with world units, at 100 pixels to a unit.
 */
#include <gtest/gtest.h>

#include "game/shell/fitting/rect_transform_aligner.h"
#include "game/shell/progress/game_settings.h"
#include "game/shell/widgets/counter.h"
#include "game/shell/widgets/game_panel.h"
#include "platform/ui/builders.h"
#include "support/harness.h"
#include "support/on_screen.h"

namespace {

class WidgetsTest : public testing::Test, public Harness {
 protected:
  // A panel that slides up to the middle, with one item on each page.
  GamePanel& AddPanel(int itemCount) {
    // The box stays hidden until its pages, items and GamePanel are in place, and is then shown
    // complete.
    Node& root = ui::AddBox(canvas, "Panel", ui::Centred({0, -700}, {400, 200})).Hide();
    auto& slide = root.Add<PanelController>();
    slide.Vertical = true;
    slide.panelRectTransform = ui::BoxOf(root);
    slide.yInvisiblePosition = -700;
    scroll = ui::AddScrollArea(root, "Pages", ui::Axis::Horizontal, 400.0f * static_cast<float>(itemCount));
    pages = scroll->GetNode().Add<SnapScrollRect>();
    for (int i = 0; i < itemCount; ++i) {
      // A page is 400 wide, so the items sit at 200, 600, 1000 and so on, in the middle of their
      // pages.
      const ui::Place place = ui::Pinned({0, 0.5f}, {200 + 400.0f * static_cast<float>(i), 0}, {100, 100});
      items.push_back(
          ui::AddImage(scroll->content->GetNode(), "Item", "common/star", place).GetNode().Add<PanelItem>());
    }
    auto& panel = root.Add<GamePanel>();
    root.Show();
    panel.ShowPanel(GamePanel::Mode::swipe);
    Wait(0.6);
    return panel;
  }

  Camera& camera = Stage::ActiveScene().Child("Camera").Add<Camera>();
  Node& canvas = ui::AddCanvas(Stage::ActiveScene(), "Canvas", ui::Canvas::Mode::InCamera);
  Ref<ui::ScrollArea> scroll;
  Ref<SnapScrollRect> pages;
  std::vector<Ref<PanelItem>> items;
};

}  // namespace

TEST_F(WidgetsTest, ACarriedItemLocksThePagesUntilItIsBack) {
  AddPanel(3);
  Node& item = items[0]->GetNode();
  Drag(PixelOf(item), PixelOf(Vec3{3, 3}));
  EXPECT_LT(FlatDistance(item.Position(), {3, 3}), 0.05f);
  // While the item is away from its page the request is refused and the index stays 0.
  pages->NextPage();
  EXPECT_EQ(pages->index, 0);

  items[0]->TurnBack();
  Wait(2);
  EXPECT_EQ(item.Parent(), &scroll->content->GetNode());
  pages->NextPage();
  Wait(12);
  // Of three pages the second lies halfway along the scroll range, hence 0.5.
  EXPECT_FLOAT_EQ(scroll->Position(), 0.5f);
}

TEST_F(WidgetsTest, AFlickTurnsOnePageAndASlowDragGoesToTheNearest) {
  AddPanel(4);
  // The finger covers 9.5 units, more than two pages of 4, yet a quick flick turns just one.
  Drag(PixelOf(Vec3{1.5f, 0}), PixelOf(Vec3{-8, 0}));
  EXPECT_EQ(pages->index, 1);

  pages->SetPage(0);
  Down(PixelOf(Vec3{1.5f, 0}));
  Move(PixelOf(Vec3{1, 0}));
  Move(PixelOf(Vec3{-7, 0}));
  // Resting before letting go makes this a slow drag. Its roughly 8 units are two pages, so the
  // nearest is page 2.
  Wait(1);
  Up();
  EXPECT_EQ(pages->index, 2);
}

TEST_F(WidgetsTest, ItemsCloseUpAfterOneIsUsed) {
  AddPanel(3).shift = true;
  items[0]->Hide();
  Wait(0.6);
  // The remaining items close up with gaps of 30: centres at 30 + 50 = 80 and 80 + 130 = 210, and
  // a content width of 210 + 50 + 30 = 290.
  EXPECT_FLOAT_EQ(items[1]->GetNode().LocalPosition().x, 80);
  EXPECT_FLOAT_EQ(items[2]->GetNode().LocalPosition().x, 210);
  EXPECT_FLOAT_EQ(scroll->content->Size().x, 290);
}

TEST_F(WidgetsTest, APanelWithoutItemsOrPagesDoesNothing) {
  GamePanel& panel = AddPanel(0);
  // With no pages to turn to, a page change of any kind fails the test.
  pages->onPageChanged += [](int) { ADD_FAILURE(); };
  pages->NextPage();
  Drag(PixelOf(Vec3{1.5f, 0}), PixelOf(Vec3{-3, 0}));
  panel.HidePanel();
  Wait(1);
  EXPECT_EQ(journal.Count("error"), 0);
}

TEST_F(WidgetsTest, TheCounterPaysOnceWhetherItEndsOrIsHidden) {
  ui::Label& label = ui::AddLabel(canvas, "Coins", "", 40);
  auto& counter = label.GetNode().Add<Counter>();
  counter.quantityMoney = label;
  counter.Calculation(100);
  Wait(1);
  EXPECT_NEAR(std::stoi(label.text), 50, 1);
  // The balance changes in mid-count and the payment is added to the new one: 7 + 100 = 107.
  GameSettings::SetGameMoney(7);
  Wait(1.1);
  EXPECT_EQ(GameSettings::GetGameMoney(), 107);

  counter.Calculation(100);
  Wait(1);
  label.GetNode().Hide();
  // Hiding pays at once or soon after; the extra wait gives a count that was still running the
  // chance to pay a second time, which would make 307.
  Wait(2);
  EXPECT_EQ(GameSettings::GetGameMoney(), 207);
}

TEST_F(WidgetsTest, AnAlignedBoxGrowsOnlyOnALongScreen) {
  const ui::Box& box = ui::AddBox(canvas, "Wide").Add<RectTransformAligner>().Rt();
  Step(2);
  EXPECT_NEAR(box.ExtraSize().x, 0, 0.01f);
  Resize(1440, 720);
  Step(2);
  EXPECT_NEAR(box.ExtraSize().x, 111.1f, 0.1f);
}
