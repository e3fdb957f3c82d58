#include <gmock/gmock.h>

#include <set>

#include "game/shell/aids/blinking.h"
#include "game/shell/aids/driver.h"
#include "game/shell/game_manager_base.h"
#include "game/shell/input/input_manager.h"
#include "game/shell/progress/game_settings_sound.h"
#include "platform/storage/prefs.h"
#include "scenes/common/buttons.h"
#include "support/harness.h"

using testing::ElementsAre;

namespace {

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
  void TearDown() override { EXPECT_THAT(journal.Errors(), testing::IsEmpty()); }

  Node& scene = Stage::ActiveScene();
};

TEST_F(AidsTest, AManagerHearsItsCarOnceAndOnlyWhileShown) {
  auto& manager = scene.Child("Manager").Hide().Add<CountingManager>();
  manager.car = scene.Child("Car").Hide().Add<CarBase>();
  manager.GetNode().Show().Hide().Show();
  manager.car->Order();
  manager.car->CarLeft();
  manager.GetNode().Hide();
  manager.car->Order();
  manager.car->CarLeft();
  EXPECT_EQ(manager.orders, 1);
  EXPECT_EQ(manager.cars, 1);

  GameSettings::SetGameMoney(120);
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
  for (int i = 0; i < 200; ++i) {
    driver.AssignRandomDriver();
    skins.insert(rig.Skin());
  }
  EXPECT_EQ(skins.size(), 11);
  driver.SadDriverInCar();
  driver.HappyDriverInCar();
  driver.HandWaving();

  std::vector<std::string> reports;
  driver.DriverFinishedMoving += [&] { reports.emplace_back("event"); };
  driver.MoveDriver(false, 2, {0, 7}, [&] { reports.emplace_back("callback"); });
  Wait(1);
  EXPECT_NEAR(node.Position().x, 2, 0.05);
  EXPECT_TRUE(rig.flipX);
  Wait(1.1);
  EXPECT_EQ(node.Position(), Vec3(0, 1));
  EXPECT_THAT(reports, ElementsAre("event", "callback"));
}

TEST_F(AidsTest, ABlinkTurnedOnAsItIsShownGoesOnUntilTurnedOff) {
  Node& node = scene.Child("Hint").Hide();
  const Sprite& sprite = node.Add<Sprite>("test/disc");
  auto& blinking = node.Add<Blinking>();
  node.Show();
  blinking.TurnOn();
  for (const float alpha : {1.0f, 0.0f, 1.0f}) {
    Wait(0.5);
    EXPECT_NEAR(sprite.color.a, alpha, 0.1);
  }
  blinking.TurnOff();
  Wait(1.1);
  EXPECT_EQ(sprite.color.a, 0);
  EXPECT_EQ(Tweens::LiveCount(), 0);
}

TEST_F(AidsTest, ARadioButtonShowsItsFourPicturesAndAStoreButtonOpensItsOwnApp) {
  SetDeployment("other_app_ids", Json::Array({"first", "second"}));
  Node& node = scene.Child("Button");
  const Sprite& face = node.Add<Sprite>("test/disc");
  AddTouchArea(node);
  auto& button = node.Add<ButtonController>();
  button.radio = true;
  for (const int width : {1, 2, 3, 4}) button.sprites.push_back(Picture::Blank(width, 1));

  std::vector<int> widths;
  for (const auto& [type, on] : {std::pair{ButtonType::OtherGame2, true}, {ButtonType::OtherGame3, false}}) {
    button.type = type;
    button.SetButtonState(on);
    button.OnTouchDown({});
    widths.push_back(face.picture.PixelWidth());
    button.OnTouchUp({});
    widths.push_back(face.picture.PixelWidth());
  }
  EXPECT_THAT(widths, ElementsAre(2, 1, 4, 3));
  EXPECT_THAT(journal.Texts("url"), ElementsAre("market://details?id=second"));
}

TEST_F(AidsTest, TheSoundSettingsReachTheirOwnGroupsAndAreKept) {
  GameSettings::SetMusicVol(0.25f);
  GameSettings::SetSoundsVol(0.5f);
  GameSettings::EnableMusic(false);
  Step(2);
  Relaunch();
  EXPECT_EQ(Daxo::AudioController::GetGroupVolume(Daxo::StreamGroup::MUSIC), 0.25f);
  EXPECT_EQ(Daxo::AudioController::GetGroupVolume(Daxo::StreamGroup::FX), 0.5f);
  EXPECT_FALSE(GameSettings::IsSoundsEnabled());
}

}  // namespace
