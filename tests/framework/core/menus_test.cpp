/*
 * Drives the pause panel, quality menu, quit question and scene buttons as a player would, by taps
 * and the back key. Each test builds its nodes on the booted main menu, acts on them, and then
 * reads labels, clock scale, device level or active scene. Stored values and relaunches show what
 * outlives a session. The fixture adds a final check that no error was logged.
 */
#include "framework/core/panel_test.h"
#include "game/glue/background_process.h"
#include "game/glue/controls/link_controls.h"
#include "game/glue/controls/loading_widgets.h"
#include "game/glue/controls/pause_buttons.h"
#include "game/glue/controls/scene_buttons.h"
#include "game/glue/linker.h"
#include "game/glue/offers_manager.h"
#include "platform/scene/app.h"
#include "platform/scene/clock.h"
#include "platform/storage/prefs.h"

namespace {

using namespace Daxo;

class MenusTest : public PanelTest {
 protected:
  void SetUp() override {
    Boot();
    // Garage needs only to exist as a target, so its builder leaves it empty.
    Stage::RegisterScene("Garage", [](Node&) {});
  }
  void TearDown() override { EXPECT_THAT(journal.Errors(), testing::IsEmpty()); }

  static Node& AddButton(Node& parent, const char* name, float x = 0) {
    // Taps go to pixels, so buttons sharing a canvas need different x offsets or one would cover
    // the other.
    return ui::AddButton(parent, name, "common/button_yes", ui::Centred({x, 0})).GetNode();
  }
};

TEST_F(MenusTest, ThePausePanelFollowsThePauseAndNeverLeavesItOn) {
  Node& canvas = NewCanvas();
  AddButton(canvas, "Pause").Add<PauseButton>().pause = true;
  Node& dialog = canvas.Spawn("Dialog", [](Node& node) {
    auto& panel = node.Add<Linker::PausePanel>();
    ui::BoxOf(node).SetPlace(ui::Stretched());
    panel.blocker = ui::AddPanel(node, "Blocker", kBlack).GetNode();
    panel.pannel = AddButton(node, "Resume", 300);
    panel.pannel->Add<PauseToggleButton>();
  });

  TapOn("Pause");
  EXPECT_EQ(Clock::Scale(), 0);
  TapOn("Resume");
  EXPECT_EQ(Clock::Scale(), 1);

  Press(Key::Escape);
  Wait(0.3);
  EXPECT_TRUE(Visible("Resume"));
  // Besides Resume and the back key, a tap beside the panel's button must close it as well.
  TapBackdrop();
  Wait(0.3);
  EXPECT_FALSE(Visible("Resume"));

  Press(Key::Escape);
  // Hiding the node skips the normal way of closing; if the panel did not release its pause then,
  // the clock would stay at 0.
  dialog.Hide();
  EXPECT_EQ(Clock::Scale(), 1);
}

TEST_F(MenusTest, TheQualityLevelAppliesOnClosingAndIsRestoredIfItExists) {
  Node& root = NewCanvas().Spawn("Quality", [](Node& node) {
    auto& menu = node.Add<Linker::QualitySettingsMenu>();
    menu.levelName = ui::AddLabel(node, "Level", "", 30, ui::Centred({}, {200, 50}));
    menu.fillProgress = ui::BoxOf(ui::AddBox(node, "Bar"));
    menu.increaseLevel = AddButton(node, "More", 300).Add<PointerClickHandler>();
    menu.decreaseLevel = AddButton(node, "Less", -300).Add<PointerClickHandler>();
  });
  // The level starts at 2, the last one, so More changes nothing and Less leads to 1. The bar then
  // shows 1 / 2 = 0.5, while the device stays at 2 until the menu is hidden.
  TapOn("More");
  TapOn("Less");
  EXPECT_EQ(TextOf("Level"), "Medium");
  EXPECT_EQ(ui::BoxOf(*root.Find("Bar")).Anchors().max.x, 0.5f);
  EXPECT_EQ(Device::QualityLevel(), 2);
  root.Hide();
  EXPECT_EQ(Device::QualityLevel(), 1);

  Relaunch();
  Boot();
  EXPECT_EQ(Device::QualityLevel(), 1);
  // Level 9 does not exist, so the boot ends at 2 and not at the 1 saved earlier.
  Prefs::SetInt("QualitySettingsLevel", 9);
  Relaunch();
  Boot();
  EXPECT_EQ(Device::QualityLevel(), 2);
}

TEST_F(MenusTest, TheBackKeyTogglesTheQuitQuestionWhichCoversStaticLinks) {
  Stage::ActiveScene().Add<Linker::QuitMenu>();
  Node& link = AddButton(NewCanvas(), "Link");
  link.Add<OpenURL>().URL = "https://example.org/";
  // The guard has its own node because it must go on working while the link is hidden, to show it
  // again.
  Stage::ActiveScene().Spawn("Guard", [&](Node& node) {
    auto& guard = node.Add<ExternalLinkComponent>();
    guard.is_static = true;
    guard.OnExternalLinkShow += {&link, [&link] { link.Show(); }};
    guard.OnExternalLinkHide += {&link, [&link] { link.Hide(); }};
  });

  Press(Key::Escape);
  EXPECT_FALSE(link.IsShown());
  // Three presses would leave a plain toggle open. Here the question ends closed, so one of these
  // quick presses does not count.
  Press(Key::Escape);
  Press(Key::Escape);
  EXPECT_FALSE(WarningPanel::IsShown());
  Wait(0.6);
  TapOn("Link");
  EXPECT_THAT(journal.Texts("url"), testing::ElementsAre("https://example.org/"));

  Press(Key::Escape);
  TapOn("Accept");
  // TextOf gives an empty string for a label out of view, so this also shows that the message is
  // still there right after the tap.
  EXPECT_EQ(TextOf("Message"), "Do you want to quit ?");
  EXPECT_TRUE(App::IsQuitRequested());
}

// The flag is written through a pointer after three real seconds, so the caller's variable must
// live until the routine ends or is aborted.
Routine SetAfterAWhile(bool* done) {
  co_await RealSeconds(3);
  *done = true;
}

TEST_F(MenusTest, ASceneButtonWaitsForItsSceneJobAndTheBackKeyReturns) {
  using namespace SceneManagement;
  // The widgets hang from the persistent stage, since a canvas in the active scene would be gone
  // once Garage replaces it.
  Node& widgets = ui::AddCanvas(Stage::Persistent(), "Widgets");
  ui::Image& ring = ui::AddImage(widgets, "Ring", "common/star", ui::Centred({500, 0}));
  ring.GetNode().Add<LoadingIndicator>();
  ui::AddLabel(widgets, "Percent", "?", 20).GetNode().Add<LoadingPercent>();
  EXPECT_EQ(ring.fill.amount, 0);
  EXPECT_EQ(TextOf("Percent"), "");
  bool done = false;
  bool abortedDone = false;
  BackgroundProcess(SetAfterAWhile(&done), "job").SetNecessaryFor({Scenes::Garage});
  // Although marked as necessary for all scenes, an aborted job must neither hold up the switch
  // nor write its flag.
  BackgroundProcess(SetAfterAWhile(&abortedDone), "aborted").SetNecessaryAll().Abort();
  EXPECT_TRUE(OffersManager::Find<LoadableObject>());

  AddButton(NewCanvas(), "Go").Add<GoToSceneButton>().target = Scenes::Garage;
  TapOn("Go");
  Settle();
  EXPECT_EQ(Scene(), "Garage");
  // The job takes three real seconds, so a true flag on arrival proves that the switch waited for
  // it.
  EXPECT_TRUE(done);
  EXPECT_FALSE(abortedDone);
  EXPECT_EQ(ring.fill.amount, 1);
  EXPECT_EQ(TextOf("Percent"), "100.0 %");

  Stage::ActiveScene().Add<SwitchBackToScene>().target_scene = Scenes::MainMenu;
  Press(Key::Escape);
  Settle();
  EXPECT_EQ(Scene(), "MainMenu");
}

}  // namespace
