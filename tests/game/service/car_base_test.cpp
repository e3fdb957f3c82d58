/*
 * Follows a service car along its drive from the start point to parking and away again, and checks
 * its paint and random skins. The fixture launches the game, adds the car and records in story
 * each event with the car's x at that moment, so the tests can compare both order and place. Any
 * error in the journal fails the test at the end.
 */
#include <gmock/gmock.h>

#include <set>

#include "app/launch.h"
#include "scenes/common/service_car.h"
#include "support/harness.h"

using testing::ElementsAre;

namespace {

// Makes AssignRandomCar publicly callable for the tests.
struct RepaintedCar : CarBase {
  using CarBase::AssignRandomCar;
};

// The car's sounds need the game's services.
struct RunningGame : Harness {
  RunningGame() {
    LaunchGame();
    Wait(4);
  }
};

class CarBaseTest : public testing::Test, public RunningGame {
 protected:
  void SetUp() override {
    car.Order += Note("order");
    car.CarLeft += Note("left");
    Step();
  }

  void TearDown() override { EXPECT_THAT(journal.Errors(), testing::IsEmpty()); }

  Action Note(std::string what) {
    return [this, what] { story.push_back(fmt::format("{} at {}", what, car.GetNode().Position().x)); };
  }

  // It starts at -17 and finishes at 17.
  RepaintedCar& car = AddServiceCar<RepaintedCar>(Stage::ActiveScene().Child("Car"), {.parking = {3, 0}, .speed = 4});
  Rig& rig = *car.carAnimation;
  std::vector<std::string> story;
};

}  // namespace

TEST_F(CarBaseTest, ADriveInIsPacedBySpeedOrByTime) {
  // From -17 to 3 are 20 units, which take 5 seconds at speed 4. Paced by time, the same way takes
  // 4. The checks lie 0.1 seconds on either side of the arrival.
  for (const auto& [speedBased, seconds] : {std::pair{true, 5.0}, {false, 4.0}}) {
    car.transformPositionCarStartPoint();
    // Moving to the start point can itself note that the car left, which would spoil the
    // comparison.
    story.clear();
    car.GetCar(speedBased);
    Wait(seconds - 0.1);
    EXPECT_EQ(rig.Animation(), "Riding");
    Wait(0.2);
    EXPECT_EQ(rig.Animation(), "Stopping");
    EXPECT_THAT(story, ElementsAre("order at 3"));
  }
}

TEST_F(CarBaseTest, ParksWithoutAnOrderAndReportsLeavingFromTheStartPoint) {
  car.MoveParking("Riding", Note("parked"));
  Wait(6);
  car.MoveAway("Riding", Note("gone"));
  Wait(6);
  // The caller's callback replaces the order event when parking. On the way out it runs at 17, and
  // CarLeft follows once the car is back at -17.
  EXPECT_THAT(story, ElementsAre("parked at 3", "gone at 17", "left at -17"));
}

TEST_F(CarBaseTest, AResetEndsTheMoveWithoutItsCompletion) {
  car.GetCar();
  Wait(1);
  car.transformPositionCarStartPoint();
  // Longer than the rest of the drive, so an order that survived the reset would show up.
  Wait(6);
  EXPECT_THAT(story, ElementsAre("left at -17"));
}

TEST_F(CarBaseTest, PaintCoversTheWholePanelsOnly) {
  car.SetColor("red");
  // An unknown colour name must leave the red in place.
  car.SetColor("tartan");
  for (const auto slot : CarBase::WholeDetails) EXPECT_EQ(rig.SlotTint(slot), Color::FromHex(0xff0000)) << slot;
  for (const auto slot : CarBase::BrokenDetails) EXPECT_EQ(rig.SlotTint(slot), kWhite) << slot;
  EXPECT_EQ(rig.SlotTint(CarBase::window), kWhite);
}

TEST_F(CarBaseTest, ARandomCarIsOfEitherModelAndNeverPurple) {
  car.AssignRandomCar(true);
  EXPECT_EQ(rig.Skin(), "default");
  std::set<std::string> skins;
  // If the 16 skins are equally likely, the chance that 300 draws miss one is below one in a
  // million.
  for (int draw = 0; draw < 300; ++draw) {
    car.AssignRandomCar();
    skins.insert(rig.Skin());
  }
  EXPECT_EQ(skins.size(), 16u);
  EXPECT_THAT(skins, testing::Each(testing::Not(testing::HasSubstr("Purple"))));
}
