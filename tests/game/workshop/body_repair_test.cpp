/*
 * Plays the body repair game with simulated drags: broken parts go from the car to the bin, and
 * new ones go from the buttons to the car. BuildView wires a manager, car, bin, kit, buttons and
 * counter by hand; DriveIn starts the game, and ParkWith also holds the car in place with chosen
 * breakdowns. The tests then carry parts about and read the result from the rig's slots, the
 * sounds in the journal, the money and the number of finished games. The last test leaves out the
 * manager and drives another kind of car directly.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "framework/core/bare_app.h"
#include "game/service/workshop/repairs/car_repairs_manager.h"
#include "game/service/workshop/repairs/car_workshop.h"
#include "game/service/workshop/tutorial_manager.h"
#include "platform/ui/builders.h"
#include "scenes/common/props.h"
#include "scenes/common/service_car.h"
#include "scenes/workshop/fittings.h"
#include "support/on_screen.h"

namespace {

using Workshop::CarRepairsManager;

// The part positions serve both as offsets within the car and as world points to drag from or to.
// That holds only while the car stands at the origin, so drags have to wait until it has parked.
constexpr Vec3 kDoor{0, 2.15f};
constexpr Vec3 kRoof{-0.5f, 4.4f};
constexpr Vec3 kTrunk{-2.8f, 2};
constexpr Vec3 kBin{7, 0};

// A car view with removable body parts, which the shipped workshop does not have.
class BodyRepairTest : public BareApp {
 protected:
  void SetUp() override { Boot(); }
  // Errors logged during a test fail it here, including those from wiring that a test doesn't look
  // at.
  void TearDown() override { EXPECT_THAT(journal.Errors(), testing::IsEmpty()); }

  // Builds either kind of car with the same three removable pieces, so T needs the members set
  // here.
  template <class T>
  static T& AddCar(Node& view) {
    T& car = AddServiceCar<T>(view.Child("Car"), {.speed = 4});
    car.carrId = "beetle";
    car.smoke = AddEngineSmoke(car.GetNode(), {}, 0);
    for (const auto& [type, place] :
         {std::pair{DetailType::door, kDoor}, {DetailType::roof, kRoof}, {DetailType::trunk, kTrunk}}) {
      auto& piece = AddTappable<DetailsController>(car.GetNode().Child("Piece", place), "");
      piece.type = type;
      car.brokenDetails.push_back(piece);
    }
    return car;
  }

  void BuildView(Node& view) {
    view.Child("Camera").Add<Camera>();
    view.Add<Workshop::TutorialManager>();
    repairs = view.Child("Repairs").Add<CarRepairsManager>();
    repairs->self = view;
    car = AddCar<Workshop::Car>(view);
    repairs->cars = {car};
    repairs->ButtonFixMotor = AddFixButton(view, "Fix", "", {-7, 4});
    repairs->trashcan = view.Child("Bin", kBin).Add<Trashcan>();
    repairs->trashcan->InvisiblePosition = view.Child("Away", {15, 0});
    repairs->newDetail = AddSprite(view, "NewPart", "").GetNode().Add<NewDetailController>();
    // The kit has a picture for the door only, which is enough for the one test that looks at the
    // picture of the part in hand.
    auto& kit = view.Add<KitDetails>();
    kit.kitId = "beetle";
    kit.door = Picture::Named("car/door");
    repairs->kits = {kit};
    for (const char* id : {"beetle-door", "beetle-roof", "beetle-trunk", "van-door"}) {
      // The count is read before the button is added, so the four stand at x 0, 2, 4 and 6. The
      // last belongs to a car other than the beetle.
      const float x = 2 * static_cast<float>(repairs->ButtonsDetails.size());
      auto& button = AddTappable<ChooseDetail>(view.Child(id, {x, -3}), "");
      button.DetailID = id;
      repairs->ButtonsDetails.push_back(button);
    }
    Node& hud = ui::AddCanvas(view, "Hud");
    repairs->panel = hud.Add<PanelController>();
    repairs->counter = hud.Add<Counter>();
    repairs->counter->quantityMoney = ui::AddLabel(hud, "Coins", "", 20, ui::Pinned({0, 0}, {}, {10, 10}));
    repairs->reward = 25;
    repairs->GameOverEvent += [this] { ++ends; };
  }

  void DriveIn(const std::vector<int>& breakdowns) {
    // The view is wired inside the spawn callback, and Init and StartNewGame follow once repairs
    // and car are set.
    Stage::ActiveScene().Spawn("View", [this](Node& view) { BuildView(view); });
    repairs->Init();
    repairs->StartNewGame(1);
    Wait(1.1);
    car->SetBrokenDetails(breakdowns);
  }

  // The motor keeps the car waiting; it is then taken off the list.
  void ParkWith(const std::vector<int>& breakdowns) {
    DriveIn({RepairableCar::kMotor});
    Wait(4.1);
    car->SetBrokenDetails(breakdowns);
    // The list has just changed under a car that has already parked, so the pieces are told again,
    // by their own broken flags, which of them can be taken.
    for (const auto& piece : car->brokenDetails) piece->MakeReady(piece->broken);
  }

  void Carry(Vec3 from, Vec3 to) { Drag(PixelOf(from), PixelOf(to)); }
  Node& Button(std::string_view id) const { return *repairs->self->Find(id); }
  // Drags from wherever the button stands now; the id is the node's name as well as its DetailID.
  void Offer(std::string_view id, Vec3 place) { Carry(Button(id).Position(), place); }
  // A visible slot holds the attachment of its own name, while a cleared one gives an empty text.
  bool Shows(std::string_view slot) const { return car->carAnimation->Attachment(slot) == slot; }

  Ref<CarRepairsManager> repairs;
  Ref<Workshop::Car> car;
  int ends = 0;
};

TEST_F(BodyRepairTest, BrokenPartsAreBinnedReplacedAndPaidFor) {
  const int coins = GameSettings::GetGameMoney();
  // 5 and -1 stand for no part and are passed over, leaving two broken details.
  ParkWith({RepairableCar::kDoor, RepairableCar::kRoof, 5, -1});
  EXPECT_EQ(car->QuantityBrokenDetails(), 2);
  EXPECT_TRUE(Shows(CarBase::brokenDoor) && !Shows(CarBase::door));

  // Let go 2.1 units above the bin, the door misses it. Its slot is empty while it is away and
  // filled again once it is back.
  Carry(kDoor, kBin + Vec3{0, 2.1f});
  EXPECT_FALSE(Shows(CarBase::brokenDoor));
  Wait(2);
  EXPECT_TRUE(Shows(CarBase::brokenDoor));

  // The trunk is whole, so it is not binned; the two "trash_" sounds below belong to the door and
  // the roof.
  Carry(kTrunk, kBin);
  Carry(kDoor, kBin);
  Wait(2);
  // With the roof still on the car, the cue for having cleared the broken parts has to wait.
  EXPECT_EQ(journal.Count("sound", "n-49"), 0);
  Carry(kRoof, kBin);
  Wait(2);
  EXPECT_EQ(journal.Count("sound", "trash_"), 2);
  EXPECT_EQ(journal.Count("sound", "n-49"), 1);

  Down(PixelOf(Button("beetle-door")));
  // The picture comes from the kit as soon as the button is pressed, before the part has been
  // moved.
  EXPECT_EQ(repairs->newDetail->Ren().picture.Name(), "car/door");
  Move(PixelOf(kDoor));
  Up();
  EXPECT_TRUE(Shows(CarBase::door) && !Shows(CarBase::brokenDoor));
  Wait(1);
  // The roof is still to be replaced, so the car has not left.
  EXPECT_EQ(car->GetNode().Position().x, 0);

  Offer("beetle-roof", kRoof);
  // Covers the drive off and the counting of the reward; the 25 coins are paid and the game ends
  // once.
  Wait(20);
  EXPECT_EQ(GameSettings::GetGameMoney(), coins + 25);
  EXPECT_EQ(ends, 1);
}

TEST_F(BodyRepairTest, PartsThatDoNotBelongGoBackToThePanel) {
  ParkWith({RepairableCar::kDoor, RepairableCar::kRoof});
  // Only the door is cleared. The roof stays broken on the car, so its replacement has nowhere to
  // go yet.
  Carry(kDoor, kBin);

  Offer("van-door", kDoor);
  EXPECT_EQ(journal.Count("sound", "mistake_"), 1);
  // The right part, but dropped 2.1 units to the side of its place.
  Offer("beetle-door", kDoor + Vec3{2.1f, 0});
  Offer("beetle-roof", kRoof);
  Offer("beetle-trunk", kTrunk);
  EXPECT_EQ(journal.Count("sound", "Error"), 1);
  EXPECT_FALSE(Shows(CarBase::door) || Shows(CarBase::roof));
  // A scale of 1 shows that no button is left in its taken state, whether the part was wrong,
  // badly aimed or too early.
  for (const auto& button : repairs->ButtonsDetails) EXPECT_EQ(button->GetNode().Scale().x, 1) << button->DetailID;
}

TEST_F(BodyRepairTest, ACarWithASoundMotorLeavesByItselfOnce) {
  DriveIn({});
  // One of the three lines is spoken, whichever it may be, so their counts are added up.
  EXPECT_EQ(journal.Count("sound", "n-17") + journal.Count("sound", "n-18") + journal.Count("sound", "n-19"), 1);
  // Time for the car to arrive, find nothing to repair and leave again without the motor button
  // ever being pressed.
  Wait(25);
  EXPECT_FALSE(repairs->ButtonFixMotor->GetNode().IsShown());
  EXPECT_EQ(journal.Count("sound", "GetCar"), 2);
  EXPECT_EQ(ends, 1);
}

TEST_F(BodyRepairTest, ACarWithItsOwnBodyRigBreaksAndRidesOnThatRig) {
  Ref<CarWorkshop> other;
  Stage::ActiveScene().Spawn("View", [&](Node& view) {
    other = AddCar<CarWorkshop>(view);
    // The body rig is attached after AddCar, so the car has two rigs and the test can tell which
    // one is changed.
    other->bodyAnimation = other->GetNode().Child("Shell").Add<Rig>("service_car");
  });
  Step();
  const Rig& body = *other->bodyAnimation;
  other->SetBrokenDetails({RepairableCar::kDoor});
  // A second call replaces the first list: the door is whole again and the hood takes its broken
  // form.
  other->SetBrokenDetails({RepairableCar::kMotor});
  EXPECT_TRUE(other->BrokenMotor() && other->smoke->IsPlaying());
  for (const auto slot : {CarBase::door, CarBase::brokenHood}) EXPECT_EQ(body.Attachment(slot), slot);
  for (const auto slot : {CarBase::brokenDoor, CarBase::hood, CarBase::window}) EXPECT_EQ(body.Attachment(slot), "");
  // The car's own rig keeps its whole hood, so the breakage went to the body rig alone.
  EXPECT_EQ(other->carAnimation->Attachment(CarBase::hood), CarBase::hood);

  int orders = 0;
  other->Order += [&] { ++orders; };
  other->GetCar();
  EXPECT_EQ(body.Animation(), "Riding");
  // After the ride in, the body rests in "Idle" and the order has been raised once.
  Wait(5);
  EXPECT_EQ(body.Animation(), "Idle");
  EXPECT_EQ(orders, 1);
  other->MoveAway();
  EXPECT_EQ(body.Animation(), "Riding");
  // Driving off also switches off the sprite of the first loose piece.
  EXPECT_FALSE(other->brokenDetails.front()->Ren().IsEnabled());
}

}  // namespace
