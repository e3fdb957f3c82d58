/*
 * Drives small scene helpers through a simulated scene and checks what they leave behind. The
 * tests build nodes under the active scene, attach a helper or two, advance time with Step or
 * Wait, then read back positions, colours, scales, preferences or the journal. Several nodes are
 * hidden before a component is added, because much of what is checked happens as a node comes on
 * or goes off. The fixture puts an InputManager in the scene beforehand and looks for logged
 * errors afterwards.
 */
#include <gmock/gmock.h>

#include <set>

#include "game/shell/aids/blinking.h"
#include "game/shell/aids/driver.h"
#include "game/shell/aids/enabled_disabled.h"
#include "game/shell/aids/interface_animation_controller.h"
#include "game/shell/aids/shake.h"
#include "game/shell/game_manager_base.h"
#include "game/shell/input/input_manager.h"
#include "game/shell/progress/game_settings_sound.h"
#include "platform/storage/prefs.h"
#include "scenes/common/buttons.h"
#include "support/harness.h"

using testing::ElementsAre;

namespace {

// Counts the two hooks that the car's events are expected to reach. The using-declaration lets the
// test call GetReward directly.
struct CountingManager : GameManagerBase<CountingManager> {
  using ServiceGameManager::GetReward;

  void InitCar() override { ++cars; }
  void CarMoveAway() override {}
  void MakeOrder() override { ++orders; }
  void ControllerHandler(SpriteTouchHandler&) override {}

  int cars = 0;
  int orders = 0;
};

class AidsTest : public testing::Test, public Harness {
 protected:
  void SetUp() override { scene.Child("Shell").Add<InputManager>(); }
  // An error logged anywhere in a test fails it here, even where the body asserts nothing about
  // it.
  void TearDown() override { EXPECT_THAT(journal.Errors(), testing::IsEmpty()); }

  Node& scene = Stage::ActiveScene();
};

TEST_F(AidsTest, AManagerHearsItsCarOnceAndOnlyWhileShown) {
  auto& manager = scene.Child("Manager").Hide().Add<CountingManager>();
  manager.car = scene.Child("Car").Hide().Add<CarBase>();
  // Coming on twice is deliberate: a manager that subscribed on each show without unsubscribing on
  // hide would count the next order twice.
  manager.GetNode().Show().Hide().Show();
  manager.car->Order();
  manager.car->CarLeft();
  manager.GetNode().Hide();
  // The same two events are raised while the manager is hidden, so both counts have to stay at 1.
  manager.car->Order();
  manager.car->CarLeft();
  EXPECT_EQ(manager.orders, 1);
  EXPECT_EQ(manager.cars, 1);

  GameSettings::SetGameMoney(120);
  // The reward is added to the stored balance: 120 + 15 = 135.
  manager.reward = 15;
  manager.GetReward();
  EXPECT_EQ(Prefs::GetInt("GameMoney"), 135);
}

TEST_F(AidsTest, ADriverFindsAllHerSkinsAndMovesInTheCharacterRig) {
  Node& node = scene.Child("Driver", {4, 1});
  Rig& rig = AddCharacter(node, "default");
  auto& driver = node.Add<Driver>();
  driver.skeletonAnimationDriver = rig;
  std::set<std::string> skins;
  // With eleven equally likely skins, 200 draws would miss one less than once in ten million runs,
  // so the count below is steady although the draws are random.
  for (int i = 0; i < 200; ++i) {
    driver.AssignRandomDriver();
    skins.insert(rig.Skin());
  }
  EXPECT_EQ(skins.size(), 11);
  // Nothing is asserted about these three calls; an error they log would surface in TearDown.
  driver.SadDriverInCar();
  driver.HappyDriverInCar();
  driver.HandWaving();

  std::vector<std::string> reports;
  driver.DriverFinishedMoving += [&] { reports.emplace_back("event"); };
  // The move runs from x 4 to x 0 in two seconds, so it is halfway, at 2, after one. The target's
  // y of 7 is not taken up: the node ends at its own height of 1.
  driver.MoveDriver(false, 2, {0, 7}, [&] { reports.emplace_back("callback"); });
  Wait(1);
  EXPECT_NEAR(node.Position().x, 2, 0.05);
  EXPECT_TRUE(rig.flipX);
  Wait(1.1);
  EXPECT_EQ(node.Position(), Vec3(0, 1));
  // The event is raised before the callback runs, and each comes once.
  EXPECT_THAT(reports, ElementsAre("event", "callback"));
}

TEST_F(AidsTest, ABlinkTurnedOnAsItIsShownGoesOnUntilTurnedOff) {
  Node& node = scene.Child("Hint").Hide();
  const Sprite& sprite = node.Add<Sprite>("test/disc");
  auto& blinking = node.Add<Blinking>();
  node.Show();
  blinking.TurnOn();
  // Sampled every half second the alpha reads 1, 0, 1, so a full blink takes one second and is
  // still going in the second round.
  for (const float alpha : {1.0f, 0.0f, 1.0f}) {
    Wait(0.5);
    EXPECT_NEAR(sprite.color.a, alpha, 0.1);
  }
  blinking.TurnOff();
  Wait(1.1);
  EXPECT_EQ(sprite.color.a, 0);
  // No tween may stay alive after TurnOff, or the sprite would light up again later.
  EXPECT_EQ(Tweens::LiveCount(), 0);
}

TEST_F(AidsTest, AShakeWobblesItsNodeEachTimeItComesOnAndSettlesAtItsOwnScale) {
  Node& parent = scene.Child("Panel");
  Node& node = parent.Child("Star").Hide().SetScale(0.8f);
  auto& shake = node.Add<Shake>();
  // Plays 40 frames and returns the largest departure from the resting scale of 0.8, so 0 means
  // the node never moved.
  const auto wobble = [&] {
    float most = 0;
    for (int frame = 0; frame < 40; ++frame) {
      Step();
      most = std::max(most, std::abs(node.Scale().x - 0.8f));
    }
    return most;
  };
  EXPECT_EQ(wobble(), 0);
  const std::pair<const char*, std::function<void(bool)>> ways[] = {
      {"its node", [&](bool on) { node.SetShown(on); }},
      {"its parent", [&](bool on) { parent.SetShown(on); }},
      {"its own switch", [&](bool on) { shake.SetEnabled(on); }},
  };
  // The shake from this first showing is played out and ignored, so that the loop starts from a
  // node at rest and its "off" check can demand exactly 0.
  node.Show();
  wobble();
  for (const auto& [way, turn] : ways) {
    turn(false);
    EXPECT_EQ(wobble(), 0) << way;
    turn(true);
    EXPECT_GT(wobble(), 0.05f) << way;
    // The comparison is exact: the shake has to end on the node's own 0.8, not on 1 or on a nearly
    // settled value.
    EXPECT_EQ(node.Scale(), (Vec2{0.8f, 0.8f})) << way;
  }
  // Shown again before the last shake has ended.
  node.Hide().Show();
  // Five frames in, the scale is off its resting value. A shake that took its resting scale afresh
  // at each showing would adopt that size and settle there.
  Step(5);
  node.Hide().Show();
  Wait(0.6);
  EXPECT_EQ(node.Scale(), (Vec2{0.8f, 0.8f}));
}

TEST_F(AidsTest, ShowingOrHidingAnyNodeThatCarriesEnabledDisabledIsAnnounced) {
  // The broadcasts outlive the test, and go on as its nodes are taken down.
  struct : Tracked {
    std::vector<std::string> heard;
  } ears;
  const auto note = [&](const char* text) {
    // Naming ears as the target ties each handler to its life; handlers whose target is gone are
    // skipped, so later broadcasts don't touch this test's locals.
    return Handler<>{&ears, [&ears, text] { ears.heard.emplace_back(text); }};
  };
  EnabledDisabled::OnEventEnable() += note("on");
  EnabledDisabled::OnEventDisable() += note("off");
  Node& panel = scene.Child("Panel").Hide();
  Node& badge = panel.Child("Badge");
  auto& announcer = badge.Add<EnabledDisabled>();
  // Listeners hear only the broadcasts.
  announcer.Enabled += note("instance on");
  announcer.Disabled += note("instance off");
  Node& sign = scene.Child("Sign");
  sign.Add<EnabledDisabled>();
  // The sign alone has been announced, since the badge sits under a hidden panel.
  EXPECT_THAT(ears.heard, ElementsAre("on"));

  // What counts is whether the badge is really visible. Showing the panel gives "on" and hiding
  // the badge "off"; the next two calls change nothing visible and stay silent; showing the panel
  // again gives "on", and destroying the sign the last "off".
  panel.Show();
  badge.Hide();
  panel.Hide();
  badge.Show();
  panel.Show();
  sign.Destroy();
  Step();
  EXPECT_THAT(ears.heard, ElementsAre("on", "on", "off", "on", "off"));
}

TEST_F(AidsTest, AnyInterfaceAnimationControllerSwitchesTheAnimatorOfTheLastOneInitialised) {
  Node& first = scene.Child("First");
  const Animator& firstAnimator = first.Add<Animator>();
  auto& firstController = first.Add<InterfaceAnimationController>();
  Node& second = scene.Child("Second");
  const Animator& secondAnimator = second.Add<Animator>();
  auto& secondController = second.Add<InterfaceAnimationController>();
  auto& bare = scene.Child("Bare").Add<InterfaceAnimationController>();
  const auto enabled = [&] { return std::pair{firstAnimator.IsEnabled(), secondAnimator.IsEnabled()}; };

  bare.Enable(false);
  EXPECT_EQ(enabled(), std::pair(true, true)) << "before any was initialised";
  firstController.Init();
  // The call goes through the second controller, yet the first animator is switched, because the
  // first controller was the last to run Init.
  secondController.Enable(false);
  EXPECT_EQ(enabled(), std::pair(false, true));
  bare.Enable(true);
  EXPECT_EQ(enabled(), std::pair(true, true));
  secondController.Init();
  firstController.Enable(false);
  EXPECT_EQ(enabled(), std::pair(true, false));
  secondController.Enable(true);

  // One without an animator leaves nothing to switch, and so does the end of the shared animator.
  bare.Init();
  firstController.Enable(false);
  EXPECT_EQ(enabled(), std::pair(true, true));
  secondController.Init();
  // From here secondAnimator refers to a destroyed component, so the final check reads the first
  // animator directly instead of calling enabled().
  second.Destroy();
  Step();
  firstController.Enable(false);
  EXPECT_TRUE(firstAnimator.IsEnabled());
}

TEST_F(AidsTest, ARadioButtonShowsItsFourPicturesAndAStoreButtonOpensItsOwnApp) {
  SetDeployment("other_app_ids", Json::Array({"first", "second"}));
  Node& node = scene.Child("Button");
  const Sprite& face = node.Add<Sprite>("test/disc");
  AddTouchArea(node);
  auto& button = node.Add<ButtonController>();
  button.radio = true;
  // Widths 1 to 4 serve as labels: the width of the face's picture tells which entry of sprites is
  // showing.
  for (const int width : {1, 2, 3, 4}) button.sprites.push_back(Picture::Blank(width, 1));

  std::vector<int> widths;
  // Switched on, the button shows width 2 while pressed and 1 when released; switched off, it
  // shows 4 and then 3.
  for (const auto& [type, on] : {std::pair{ButtonType::OtherGame2, true}, {ButtonType::OtherGame3, false}}) {
    button.type = type;
    button.SetButtonState(on);
    button.OnTouchDown({});
    widths.push_back(face.picture.PixelWidth());
    button.OnTouchUp({});
    widths.push_back(face.picture.PixelWidth());
  }
  EXPECT_THAT(widths, ElementsAre(2, 1, 4, 3));
  // OtherGame2 opens the second configured id, and the press as OtherGame3 adds no further url.
  EXPECT_THAT(journal.Texts("url"), ElementsAre("market://details?id=second"));
}

TEST_F(AidsTest, TheSoundSettingsReachTheirOwnGroupsAndAreKept) {
  GameSettings::SetMusicVol(0.25f);
  GameSettings::SetSoundsVol(0.5f);
  GameSettings::EnableMusic(false);
  Step(2);
  // After a relaunch the values have to come from storage. The music group keeps its volume of
  // 0.25 although music was switched off.
  Relaunch();
  EXPECT_EQ(Daxo::AudioController::GetGroupVolume(Daxo::StreamGroup::MUSIC), 0.25f);
  EXPECT_EQ(Daxo::AudioController::GetGroupVolume(Daxo::StreamGroup::FX), 0.5f);
  EXPECT_FALSE(GameSettings::IsSoundsEnabled());
}

}  // namespace
