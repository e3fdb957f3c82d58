/*
 * Builds the garage and hands its parts to the Garage component and its animation controller. One
 * departure rig leads the scene: the cues it fires reach a handler that sets the truck, its wheels
 * and the Zorbu going. A press on the town map goes to Garage::OnMapTapped.
 */
#include "scenes/garage/garage_screen.h"

#include "game/rescue/garage/garage.h"
#include "scenes/common/buttons.h"
#include "scenes/common/truck_wheels.h"
#include "scenes/garage/town_map.h"

namespace {

// Back to front: truck, Zorbu, dog, tube. These stay below the town map, whose lowest layer, the
// dimmer, is at 48.
constexpr int kTruckOrder = 10;
constexpr int kZorbuOrder = 11;
constexpr int kDogOrder = 12;
constexpr int kTubeOrder = 16;

// The rig holds the dog, and carries the truck and the Zorbu, whom its events tell what to do.
Rig& AddDeparture(Node& node) {
  auto& departure = node.Add<Rig>("garage_departure", kDogOrder);
  Node& truckNode = departure.Mount("truck");
  auto& truck = truckNode.Add<Rig>("truck", kTruckOrder).Loop("Parked");
  RollingWheels& wheels = AddTruckWheels(truckNode);
  Rig& zorbu = AddCharacter(departure.Mount("zorbu"), "Firefighter", kZorbuOrder);

  // The captures refer to the components, not to locals, so the handler can run after this
  // function has returned. A cue without a branch is played by the Zorbu as an animation of that
  // name, so a new truck cue needs a branch.
  const auto onCue = [&truck, &wheels, &zorbu](const RigPlay&, const std::string& cue) {
    if (cue == "Park") {
      truck.Reset();
      truck.Loop("Parked");
      // Set down where it waits, not driven there.
      wheels.Placed();
      zorbu.Reset();
    } else if (cue == "Board") {
      truck.Loop("Idle").Play("Flash", {.loop = true, .track = 1});
    } else if (cue == "Drive") {
      truck.Loop("Drive");
    } else {
      zorbu.Play(cue, {.loop = cue == "Run"});
    }
  };
  departure.EventReached += {&departure, onCue};
  return departure;
}

}  // namespace

void BuildGarage(Node& screen) {
  auto& garage = screen.Add<Garage>();
  garage.music = AddSound(screen, "music_garage");
  garage.alarm = AddSound(screen, "garage_alarm");
  garage.animationDog = AddSound(screen, "dog_departure");
  garage.btnMenu = AddHomeButton(screen);

  AddBackdrop(screen, "garage/hall");
  AddSprite(screen, "Tube", "garage/tube", {-5.2f, -0.1f}, kTubeOrder);
  // Set before AddDeparture, which dereferences it.
  garage.car = screen.Child("Car", {0, -4.3f});

  auto& animations = screen.Add<AnimationControllerGarage>();
  animations.alarmAnimation = screen.Child("Alarm", {-2.7f, 3.2f}).SetScale(0.8f).Add<Rig>("garage_alarm");
  animations.carAndDogAnimation = AddDeparture(*garage.car);
  garage.animationController = animations;

  AddTownMap(screen).Pressed += {&garage, &Garage::OnMapTapped};
}
