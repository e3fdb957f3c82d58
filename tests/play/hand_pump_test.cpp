/*
 * Builds a small tyre service around the hand pump and plays it with drags and taps. Build wires
 * the pump, its gauge, the two hints, the car and the manager together by hand, and SetUp runs it
 * once the menu is hidden. In play, the car's order switches the pump on, a drag to the back
 * marker sets it at the wheel, and taps then work it. PlacePump and Stroke cover those last two
 * stages and have to be used in that order.
 */
#include "game/service/tireservice/pump/game_manager.h"
#include "game/service/tireservice/pump/tutorial_manager.h"
#include "platform/ui/builders.h"
#include "play/play_test.h"
#include "scenes/common/buttons.h"
#include "scenes/common/effects.h"
#include "scenes/common/service_car.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The pump starts at kHome, is dropped on kBackMarker and then settles at kBackPlace, one unit
// further left and half a unit lower, where the strokes tap it.
constexpr Vec3 kHome{6, 2};
constexpr Vec3 kBackPlace{-3.5f, -3};
constexpr Vec3 kBackMarker{-2.5f, -2.5f};

// No screen holds the hand pump, so it stands in a scene of its own in place of the menu.
class HandPumpTest : public PlayTest {
 protected:
  void SetUp() override {
    Launch();
    Get("Menu").Hide();
    Stage::ActiveScene().Spawn("PumpShop", [this](Node& shop) { Build(shop); });
    Step();
  }

  void PlacePump() {
    // A drag made before the order is ignored, so the pump has to be on first.
    Await("the order", [&] { return pump->On(); });
    Drag(PixelOf(kHome), PixelOf(kBackMarker));
    Wait(0.6);
  }

  void Stroke() {
    Tap(PixelOf(kBackPlace));
    // The pause lets the stroke end, because a tap that falls into a running one does not count.
    Wait(0.4);
  }

  // Filled in by Build, which SetUp runs before the test body.
  Ref<TireService::GameManager> manager;
  Ref<TireService::Pump> pump;
  Ref<TireService::TutorialManager> tutorial;

 private:
  // Both hints get the same start and target and differ in their state, swipe or touch.
  static FingerSwipe& AddHint(Node& node, FingerSwipe::State state) {
    AddSprite(node, "Hand", "common/hand");
    auto& hint = node.Add<FingerSwipe>();
    hint.state = state;
    hint.startPosition = node.Child("From", kHome);
    hint.SetTarget(node.Child("To", kBackMarker));
    return hint;
  }

  void Build(Node& shop) {
    Node& tool = shop.Child("Pump", kHome);
    tool.Add<Collider>(Outline::Box({2, 2}));
    pump = tool.Add<TireService::Pump>();
    pump->pump = tool.Add<Rig>("compressor");
    pump->front = {3.5f, -3};
    pump->back = kBackPlace;
    pump->manometer = shop.Child("Gauge", {0, 9}).Add<Manometer>();
    pump->manometer->arrow = pump->manometer->GetNode().Child("Needle").SetLocalAngle(135);

    tutorial = shop.Add<TireService::TutorialManager>();
    tutorial->pump = tool;
    tutorial->fingerSwipeTutorial = AddHint(shop.Child("DragHint"), FingerSwipe::State::swipe);
    tutorial->fingerTouchTutorial = AddHint(shop.Child("TapHint"), FingerSwipe::State::touch);

    manager = shop.Add<TireService::GameManager>();
    manager->car = AddServiceCar<TireService::Car>(shop.Child("Car"), {.parking = {0, -3.5f}, .speed = 4});
    manager->pump = pump;
    manager->manometer = pump->manometer->GetNode();
    // The gauge begins at the hidden height of 9 and has to come down to 3 once the pump is at the
    // wheel.
    manager->visiblePointManometer = shop.Child("Shown", {0, 3});
    manager->invisiblePointManometer = shop.Child("Hidden", {0, 9});
    manager->frontWheelPumpPosition = shop.Child("FrontMarker", {2.5f, -2.5f}).Hide();
    manager->backWheelPumpPosition = shop.Child("BackMarker", kBackMarker).Hide();
    manager->congratulation = AddConfetti(shop);
    manager->wellDone = AddStars(shop);
    manager->reward = 15;
    Node& purse = AddWorldCanvas(shop.Child("Purse"), {200, 100}, 0);
    manager->counter = purse.Add<Counter>();
    manager->counter->quantityMoney = ui::AddLabel(purse, "Coins", "", 40);
  }
};

}  // namespace

TEST_F(HandPumpTest, GoesOnlyToTheBackWheelAndOnlyOnceTheCarHasOrdered) {
  Drag(PixelOf(kHome), PixelOf(kBackMarker));
  EXPECT_EQ(pump->GetNode().Position(), kHome);

  AwaitSound("n-33");
  Wait(1.1);
  EXPECT_TRUE(tutorial->fingerSwipeTutorial->FingerState()) << "the first hint comes soon";
  Drag(PixelOf(kHome), PixelOf(Get("FrontMarker")));
  // After the failed drag to the front wheel the hint keeps away longer: still off at 4.5 seconds,
  // back by 5.1, whereas the first came within 1.1 of the order.
  Wait(4.5);
  EXPECT_EQ(pump->GetNode().Position(), kHome);
  EXPECT_FALSE(tutorial->fingerSwipeTutorial->FingerState()) << "later ones wait";
  Wait(0.6);
  EXPECT_TRUE(tutorial->fingerSwipeTutorial->FingerState());

  // Caught again on its way to the wheel, it must not stick to the finger.
  Drag(PixelOf(kHome), PixelOf(kBackMarker));
  // The finger stays down from here on, so the pump has to reach its place against a held touch.
  Down(PixelOf(kBackMarker));
  Wait(2.7);
  EXPECT_EQ(pump->GetNode().Position(), kBackPlace);
  EXPECT_EQ(manager->manometer->Position().y, 3);
  EXPECT_FALSE(FindActive("BackMarker"));
  EXPECT_TRUE(tutorial->fingerTouchTutorial->FingerState());
  EXPECT_EQ(TimesHeard("n-34"), 1);
}

TEST_F(HandPumpTest, TenStrokesFillTheGaugeWhichThenStartsOver) {
  const Node& needle = *pump->Manometer().arrow;
  std::vector<int> readings;
  int firstPushes = 0;
  pump->Manometer().LimitEvent += [&](int percent) { readings.push_back(percent); };
  pump->FirstPush += [&] { ++firstPushes; };
  PlacePump();

  // This tap starts a stroke and the one inside Stroke falls into it, so the needle moves once:
  // 135 - 27 = 108.
  Tap(PixelOf(kBackPlace));
  Stroke();
  EXPECT_FLOAT_EQ(needle.LocalAngle(), 108) << "a tap during a stroke is ignored";
  // Starts at two because the taps above made the first stroke. Ten strokes of 27 degrees take 270
  // off 135, which gives -135, read as 225.
  for (int stroke = 2; stroke <= 10; ++stroke) Stroke();
  EXPECT_FLOAT_EQ(needle.LocalAngle(), 225);
  Wait(1);
  EXPECT_EQ(needle.LocalAngle(), 135);
  // The needle is back at its start, so this eleventh stroke reads 10 again, but it must not count
  // as another first push.
  Stroke();
  EXPECT_THAT(readings, ElementsAre(10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 10));
  EXPECT_EQ(firstPushes, 1);
  EXPECT_EQ(TimesHeard("GetCar"), 1) << "nothing sends the car off";
}

TEST_F(HandPumpTest, ThreePaidCarsLeadToTheMap) {
  for (int car = 0; car < 3; ++car) {
    PlacePump();
    // Called directly because strokes alone do not send the car off, as the test above shows.
    manager->WheelPumped();
    Wait(3.1);
  }
  Wait(5);
  // One order for each car, so no fourth may have come during the last wait.
  EXPECT_EQ(TimesHeard("n-33"), 3);
  EXPECT_EQ(pump->GetNode().Position(), kHome);
  // Three cars at the reward of 15 set in Build.
  EXPECT_EQ(GameSettings::GetGameMoney(), 45);
  EXPECT_FALSE(GameSettings::FirstGameState(firstGame::firstTireService));
  // The exact match allows one error, the one that names Maps, and no other.
  EXPECT_THAT(journal.Errors(), ElementsAre(HasSubstr("Maps")));
  journal.Take();
}
