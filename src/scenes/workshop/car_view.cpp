/*
 * Builds the garage with its mechanic, the fix button and one car for each entry of kCustomers,
 * and gathers them in the CarRepairsManager that it returns. A car's hood is built in the other
 * view, and the car keeps that hood's animator, so opening it from here acts on the engine view.
 */
#include "scenes/workshop/car_view.h"

#include <algorithm>

#include "scenes/common/props.h"
#include "scenes/common/service_car.h"
#include "scenes/workshop/engine_view.h"
#include "scenes/workshop/fittings.h"

namespace {

struct Customer {
  const char* paint;
  const char* driver;
};

constexpr Customer kCustomers[] = {{"azure", "PandaGirl"}, {"pink", "CatGirl"}, {"orange", "RaccoonBoy"}};

// The name must be in the colour dictionary, since the entry found is read straight away. A new
// customer's paint needs an entry there first.
Color PaintNamed(std::string_view name) {
  return std::ranges::find(GameSettings::GetColorDict(), name, &GameSettings::NamedColor::first)->second;
}

// The cars share one node name and one parking place, so they start hidden and are meant to be
// shown one at a time.
Workshop::Car& AddCustomer(Node& view, Node& engineView, const Customer& customer) {
  Node& node = view.Child("Car").Hide();
  auto& car = AddServiceCar<Workshop::Car>(node, {.driver = customer.driver, .parking = {-0.6f, -3.7f}, .speed = 4});
  car.carrId = car.color = customer.paint;
  car.smoke = AddEngineSmoke(node, {2.9f, 3}, ServiceCar::kOrder + 1);
  car.hoodAnimator = AddHood(engineView, PaintNamed(customer.paint));
  // Dereferences the smoke, so it must come after the smoke has been assigned.
  ServiceCar::DriverOf(car).GetNode().Add<Reaction>(*car.smoke, "Worried", "Wave");
  return car;
}

}  // namespace

Workshop::CarRepairsManager& BuildCarView(Node& view, Node& engineView) {
  AddBackdrop(view, "workshop/hall");
  Node& mechanic = view.Child("Mechanic", {6.6f, -2.9f}).SetScale({-1, 1});
  AddShadow(mechanic, 2.4f, -1);
  AddCharacter(mechanic, "Mechanic");

  auto& repairs = view.Child("CarRepairs").Add<Workshop::CarRepairsManager>();
  repairs.self = view;
  repairs.audioPlay = true;
  repairs.ButtonFixMotor = AddFixButton(view, "FixButton", "workshop/button_fix", {3.9f, 0.7f});
  for (const Customer& customer : kCustomers) repairs.cars.push_back(AddCustomer(view, engineView, customer));
  return repairs;
}
