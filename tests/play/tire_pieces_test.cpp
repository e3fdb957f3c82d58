/*
 * Builds parts of the tire service straight into the active scene and tries settings and endings
 * on them one by one. Spawn runs a builder under a new node and lets one frame pass; SpawnHall
 * uses it to set up the hall with a manager of its own and returns the flow, through which a test
 * reaches the jack and its panel. Many checks depend on waits that end either inside a motion or
 * well after it. The gauge test calls a static function and needs no launched game.
 */
#include "game/service/tireservice/bolts/screwdriver.h"
#include "game/service/tireservice/game_manager.h"
#include "play/play_test.h"
#include "play/players/tire_service_player.h"
#include "scenes/common/props.h"
#include "scenes/tireservice/tire_service_screen.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The pieces and settings that the shipped screen does not use, in place of the menu.
class TirePiecesTest : public PlayTest {
 protected:
  void SetUp() override {
    Launch();
    Get("Menu").Hide();
  }

  Node& Spawn(const Builder& build) {
    Node& scene = Stage::ActiveScene().Spawn("Scene", build);
    // Gives the new components a frame before the test touches them.
    Step();
    return scene;
  }

  TireServiceFlow& SpawnHall() {
    // The manager is an argument of the call, so it is on the node before the hall is built around
    // it.
    Node& hall = Spawn([](Node& scene) { BuildTireHall(scene, scene.Add<TireService_2::GameManager>()); });
    return *hall.Get<TireServiceFlow>();
  }
};

}  // namespace

TEST(TireGaugeTest, ReadsTheNeedleInWholePercent) {
  using TireService_2::Manometer;
  // The values fit a dial that starts at 225 degrees, passes 50 at 0 and ends at 135, which is 270
  // degrees in all, with fractions dropped. So 120 lies 255 degrees along, 94.4 percent, and reads
  // 94; 229 lies 4 along, 1.5 percent, and reads 1.
  for (const auto& [angle, percent] :
       {std::pair{0.0f, 50}, {120.0f, 94}, {134.0f, 99}, {136.0f, 100}, {225.0f, 0}, {229.0f, 1}, {359.0f, 49}}) {
    EXPECT_EQ(Manometer::calculationPercent(angle, true), percent) << angle;
    EXPECT_EQ(Manometer::calculationPercent(angle, false), percent) << angle;
  }
  // Halfway through the gap between the dial's ends the angle fits neither, so the flag decides
  // between full and empty.
  EXPECT_EQ(Manometer::calculationPercent(180, true), 100);
  EXPECT_EQ(Manometer::calculationPercent(180, false), 0);
}

TEST_F(TirePiecesTest, TheManagerWithoutAScreenRepairsACarAndAsksForTheMap) {
  TireServiceFlow& flow = SpawnHall();
  EXPECT_EQ(TimesHeard("GetCar"), 1);
  // The refused switch to Maps is logged as an error, which serves here as the sign that the
  // repair is over.
  TireServicePlayer(*this, flow.GetNode()).PlayUntil([&] { return !journal.Errors().empty(); });
  EXPECT_EQ(TimesHeard("n-24"), 1);
  EXPECT_THAT(journal.Errors(), ElementsAre(HasSubstr("Maps")));
  journal.Take();
}

TEST_F(TirePiecesTest, ABoxCanBeSetToComeDownAtATap) {
  TireServiceFlow& flow = SpawnHall();
  ControlPanel& box = *flow.jackControlPanel;
  std::vector<std::string> stages;
  box.GameStageEvent += [&](const std::string& stage) { stages.push_back(stage); };
  box.OnTouchShowPanel = true;

  // The first tap finds the jack not ready and must leave the box at its startPoint. The second
  // brings it to positionForWork, and after the third it must still be there.
  for (const bool ready : {false, true, true}) {
    flow.jack->Switch(ready);
    // Worked out anew in each round, as the box may have moved.
    Tap(PixelOf(box.GetNode().Position()));
    Wait(1.1);
    EXPECT_EQ(TireServicePlayer::IsOn(box), ready);
    EXPECT_EQ(box.GetNode().Position(), (ready ? box.positionForWork : box.startPoint)->Position());
  }
  EXPECT_THAT(stages, ElementsAre("liftUp", "putDown"));
}

TEST_F(TirePiecesTest, TheJackReportsEachEndOnceAndFallsSilent) {
  Jack& jack = *SpawnHall().jack;
  // One string records both order and number: an end reported twice would read "top top bottom".
  std::string ends;
  jack.Top += [&] { ends += "top "; };
  jack.Bottom += [&] { ends += "bottom"; };

  jack.PickUp("up");
  Wait(4);
  EXPECT_FLOAT_EQ(jack.element_1->LocalPosition().y, 1.47f);
  EXPECT_FLOAT_EQ(jack.element_2->LocalPosition().y, 2.21f);
  EXPECT_FALSE(Daxo::AudioController::IsSoundPlaying("donkpat", Daxo::StreamGroup::FX));
  jack.PutDown("down");
  Wait(4);
  EXPECT_EQ(ends, "top bottom");
}

TEST_F(TirePiecesTest, AFingerSlidesBackOrJumpsBack) {
  for (const auto& [state, x] : {std::pair{FingerSwipe::State::swipe, 0.75}, {FingerSwipe::State::swipe_2, 2.25}}) {
    const auto kind = state;
    Node& scene = Spawn([kind](Node& node) {
      AddSprite(node, "Hand", "common/hand");
      auto& hint = node.Add<FingerSwipe>();
      hint.state = kind;
      // The numbers fit a way of 3 units in one second. After 1.25 seconds a hand that jumped back
      // is 0.75 into its second way, while one that slides back is at 3 - 0.75 = 2.25. The
      // tolerance of 0.15 is worth 0.05 seconds.
      hint.SetStartPosition(node.Child("From"));
      hint.SetTarget(node.Child("To", {3, 0}));
    });
    Wait(1.25);
    EXPECT_NEAR(scene.Find("Hand")->Position().x, x, 0.15);
  }
}

TEST_F(TirePiecesTest, TheSelfWorkingScrewdriverIsLedByItsAnimation) {
  // Must be in place before the builder below adds a Rig of that name. Begin and End lie inside
  // Turn, so the hum starts and stops with the animation.
  SetResource("rigs/self_working.json", R"({"bones": [{"name": "root"}], "slots": [], "skins": {"default": {}},
      "animations": {"Wait": {"length": 1}, "Turn": {"length": 1, "events": [[0.1, "Begin"], [0.9, "End"]]}}})");
  Node& scene = Spawn([](Node& root) {
    root.Child("Bolt", {0, 0});
    Node& node = root.Child("Tool", {5, 0});
    // Added first, because both the tool and the animator's events refer to it.
    auto& helper = node.Add<ScrewdriverHelper>();
    auto& tool = node.Add<Screwdriver>();
    tool.screwdriverHelper = helper;
    tool.handler = node.Add<SpriteTouchHandler>();
    node.Add<Rig>("self_working");
    tool.anim = node.Add<Animator>()
                    .Loop("Wait")
                    .Once("Turn")
                    .WhenTriggered("Vibration", "Turn")
                    .WhenTriggered("NormalWait", "Wait")
                    .OnEvent("Begin", {&helper, &ScrewdriverHelper::Working})
                    .OnEvent("End", {&helper, &ScrewdriverHelper::StopWorking});
  });
  Screwdriver& tool = *scene.GetBelow<Screwdriver>();
  int done = 0;
  tool.ScrewedBolt += [&] { ++done; };
  const auto hums = [] { return Daxo::AudioController::IsSoundPlaying("Screwdriver", Daxo::StreamGroup::FX); };

  tool.Working(*scene.Find("Bolt"));
  Wait(1);
  // On the bolt, but one unit off in z.
  EXPECT_EQ(tool.GetNode().Position(), Vec3(0, 0, -1));
  EXPECT_TRUE(hums());
  Wait(2);
  // By now the turn has ended, the bolt was reported once and the tool is back where it started.
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(hums());
  EXPECT_EQ(tool.anim->State(), "Wait");
  EXPECT_EQ(tool.GetNode().Position(), Vec3(5, 0));
}
