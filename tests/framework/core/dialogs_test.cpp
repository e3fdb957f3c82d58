/*
 * Opens, closes, covers and hides dialogs and other ordered objects, and checks what stays visible
 * and what stays in the ordered view stack. AddDialog() builds a full-size blocker with a 400 by
 * 400 body above it, so a tap at the centre lands on the body and one in the corner on the
 * blocker. An open dialog has a place in the stack, and the stack can hide it in turn, so the
 * tests look at both sides. Animated changes need steps or waits before they can be checked.
 */
#include "framework/core/controls/widget_handlers.h"
#include "framework/core/dialogs/canvas_blocker.h"
#include "framework/core/dialogs/dialogue_panel.h"
#include "framework/core/dialogs/ordered_scene_object.h"
#include "platform/render/display.h"
#include "platform/scene/clock.h"
#include "platform/ui/builders.h"
#include "support/harness.h"

namespace Daxo {
namespace {

struct Dialogs : testing::Test {
  DialoguePanel& AddDialog(bool closesWhenCovered = true) {
    Node& root = canvas.Spawn("Dialog", [&](Node& node) {
      ui::BoxOf(node).SetPlace(ui::Stretched());
      DialoguePanel& dialog = node.Add<DialoguePanel>();
      dialog.blocker = ui::AddPanel(node, "Blocker", kClear).GetNode();
      dialog.pannel = ui::AddPanel(node, "Body", kWhite, ui::Centred({}, {400, 400})).GetNode();
      dialog.contains_external_links = true;
      dialog.disable_on_overlap_view = closesWhenCovered;
    });
    game.Step();
    return *root.Get<DialoguePanel>();
  }

  void TapCentre() { game.Tap(Display::Size() / 2); }
  void TapCorner() { game.Tap({10, 10}); }

  std::string heard;
  Harness game;
  // Built in the active scene, so it has to be initialised after the harness.
  Node& canvas = ui::AddCanvas(Stage::ActiveScene(), "Canvas");
};

TEST_F(Dialogs, OpenWhilePausedAndCloseOnlyAtALateTapBesideThem) {
  Clock::SetScale(0);
  DialoguePanel& dialog = AddDialog();
  dialog.OnVisibleChanged += [&](bool visible) { heard += visible ? "on " : "off "; };
  EXPECT_FALSE(dialog.blocker->IsShown());
  dialog.TogglePannel();
  // Comes right after the opening and must be ignored; the same tap closes the dialog 0.25 s
  // later.
  TapCorner();
  game.Wait(0.25);
  TapCentre();
  EXPECT_EQ(dialog.pannel->Scale(), (Vec2{1, 1}));

  TapCorner();
  EXPECT_FALSE(dialog.pannel_shown());
  // The panel counts as closed at once but keeps its place in the stack until the closing
  // animation is over.
  EXPECT_TRUE(OrderedViewsManager::last());
  game.Wait(0.25);
  EXPECT_FALSE(OrderedViewsManager::last());
  EXPECT_EQ(heard, "on off ");
}

TEST_F(Dialogs, ReopenFromWhereTheClosingHadGot) {
  DialoguePanel& dialog = AddDialog();
  // Passing false skips the animation, so the closing below starts from full size.
  dialog.ShowPannel(true, false);
  dialog.ShowPannel(false);
  game.Step(5);
  dialog.ShowPannel(true);
  game.Step(5);
  EXPECT_NEAR(dialog.pannel->Scale().x, 0.75f, 1e-3f);
  // Gives the interrupted closing time to run out: its end must not hide the reopened panel.
  game.Wait(1);
  EXPECT_TRUE(dialog.pannel->IsShown());
}

TEST_F(Dialogs, UnderAnAdEitherCloseForGoodOrComeBack) {
  for (const bool closesWhenCovered : {true, false}) {
    DialoguePanel& dialog = AddDialog(closesWhenCovered);
    dialog.ShowPannel(true, false);
    OrderedViewsManager::SetVisibility(false);
    game.Wait(0.3);
    EXPECT_FALSE(dialog.pannel->IsShown());
    // A dialog that closes when covered has gone for good by now, so lifting the cover brings back
    // just the other kind.
    OrderedViewsManager::SetVisibility(true);
    EXPECT_EQ(dialog.pannel->IsShown(), !closesWhenCovered);
  }
}

TEST_F(Dialogs, HiddenWhileClosingLeaveTheStackAndNoBlockerBehind) {
  DialoguePanel& dialog = AddDialog();
  dialog.ShowPannel(true, false);
  dialog.ShowPannel(false);
  // Hiding the node cuts the closing animation off, so leaving the stack and switching off the
  // blocker cannot wait for its end.
  dialog.GetNode().Hide();
  EXPECT_FALSE(OrderedViewsManager::last());
  dialog.GetNode().Show();
  EXPECT_FALSE(dialog.blocker->IsActive());
}

TEST_F(Dialogs, AnOrderedObjectStaysInTheStackOnlyWhenTheStackHidIt) {
  Node& node = canvas.Spawn("Object", [&](Node& made) {
    auto& object = made.Add<OrderedSceneObject>();
    object.order = 5;
    object.OnShown = [&] { heard += "shown "; };
    object.OnHide = [&] { heard += "hidden "; };
  });
  OrderedViewsManager::SetVisibility(false);
  EXPECT_FALSE(node.IsShown());
  OrderedViewsManager::SetVisibility(true);
  EXPECT_EQ(heard, "shown hidden shown ");
  // Being hidden by the stack left the object its place. Hiding the node directly gives the place
  // up, and Show() enters it again with order 5.
  node.Hide();
  EXPECT_FALSE(OrderedViewsManager::last());
  node.Show();
  EXPECT_EQ(OrderedViewsManager::last()->order, 5);
}

TEST_F(Dialogs, BlockersReportThroughTheirSharedEvents) {
  CanvasBlocker::OnCanvasLocked() += [&](bool locked) { heard += locked ? "locked " : "free "; };
  CanvasBlocker::OnClick() += [&] { heard += "click "; };
  Node& layer = ui::AddPanel(canvas, "Layer", kClear).GetNode();
  layer.Add<CanvasBlocker>();
  TapCorner();
  // Hiding the blocker has to report false, or listeners would go on treating the canvas as
  // locked.
  layer.Hide();
  EXPECT_EQ(heard, "locked click free ");
}

TEST_F(Dialogs, ClickHandlersHearOnlyAButtonThatTakesInputAndDoNotMoveIt) {
  struct Counter final : ButtonClickHandler {
    void OnButtonClick() override { ++clicks; }
    int clicks = 0;
  };
  ui::Place place = ui::Centred({-50, -50}, {200, 100});
  place.pivot = {0, 0};
  Node& node = ui::AddPanel(canvas, "Button", kWhite, place).GetNode().SetScale(2);
  ui::Button& button = node.Add<ui::Button>();
  // Taken before the handlers are added, since that centres the pivot. Without a matching shift
  // the box would move by half its scaled size, 200 * 2 / 2 = 200 across and 100 * 2 / 2 = 100 the
  // other way.
  const Rect before = button.GetBox().WorldBounds();
  const Counter& counter = node.Add<Counter>();
  node.Add<PointerClickHandler>().OnClick([&](const ui::Pointer*) { heard += "click "; });
  EXPECT_EQ(button.GetBox().Pivot(), (Vec2{0.5f, 0.5f}));
  EXPECT_LT(Distance(button.GetBox().WorldBounds().min, before.min), 0.01f);

  TapCentre();
  button.interactable = false;
  TapCentre();
  EXPECT_EQ(counter.clicks, 1);
  EXPECT_EQ(heard, "click ");
}

}  // namespace
}  // namespace Daxo
