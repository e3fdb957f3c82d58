/*
 * Puts the car wash together from its hall, muddy car, sponge, lamps, water tube and onlookers.
 * BuildCarWash makes the CarWashController first, and the steps after it build nodes and store
 * references to them in its fields. AddReactions then reads the car and the sponge back from the
 * controller, so it has to come last. The draw orders at the top decide what covers what, from the
 * beams behind the car to the sponge in front of everything else here.
 */
#include "scenes/carwash/car_wash_screen.h"

#include "game/service/carwash/car_wash.h"
#include "game/service/carwash/car_wash_controller.h"
#include "scenes/carwash/wash_reactions.h"
#include "scenes/common/buttons.h"
#include "scenes/common/effects.h"
#include "scenes/common/service_car.h"

namespace {

// Each layer counts on from the one below, starting just past the car itself: smears, then dirt,
// then foam. A new layer belongs in this chain, and the chain has to stay below kTube.
constexpr int kSmears = ServiceCar::kOrder + 1;
constexpr int kDirt = kSmears + 1;
constexpr int kFoam = kDirt + 1;
// Behind the car, whose colours they would wash out.
constexpr int kLights = 0;
constexpr int kTube = 30;
constexpr int kForeground = 40;
constexpr int kSponge = 50;

constexpr Vec2 kParking{0, -3.3f};

// The component sits on the body while its picture is a hidden child, so hiding the picture does
// not hide the component. Both masks share one body, and `type` is what tells them apart.
MaskCarWash& AddMask(Node& body, std::string name, std::string_view picture, MaskCarWash::maskType type, int order) {
  auto& mask = body.Add<MaskCarWash>();
  mask.type = type;
  mask.dust = AddSprite(body, std::move(name), picture, {}, order).GetNode().Hide();
  // Round on the car, and as wide as the sponge is tall.
  mask.eraserSize = {19, 32};
  return mask;
}

void AddMuddyCar(Node& node, CarWashController& wash) {
  auto& car = AddServiceCar<CarWashScene::Car>(node, {.skin = "Car1Red", .driver = "PandaGirl", .parking = kParking});
  // The layers hang from the rig's mount and not from the car's node, so their positions are
  // relative to the body.
  Node& body = car.carAnimation->Mount("body");
  car.dirty_2 = AddSprite(body, "Smears", "carwash/smears", {}, kSmears);
  car.dirtSprite = AddSprite(body, "Dirt", "carwash/dirt", {}, kDirt);
  car.foamSprite = AddSprite(body, "Foam", "carwash/foam", {}, kFoam);
  car.dirt = AddMask(body, "DirtMask", "carwash/dirt", MaskCarWash::maskType::dirt, kDirt);
  car.foam = AddMask(body, "FoamMask", "carwash/foam", MaskCarWash::maskType::foam, kFoam);
  car.dirtyMaskSprite = car.dirt->dust;
  car.foamMaskSprite = car.foam->dust;

  // Car and controller refer to the same sprites and masks, so a layer that is replaced has to be
  // replaced in both.
  wash.car = car;
  wash.dirt = car.dirtSprite;
  wash.dirt_2 = car.dirty_2->GetNode();
  wash.foam = car.foamSprite;
  wash.dirtMask = car.dirtyMaskSprite;
  wash.foamMask = car.foamMaskSprite;
}

// Water falls from just under the tube and is drawn one order behind it, so the drops seem to come
// out of it. Nothing flows until the jet is played.
Particles& AddJet(Node& tube, float x) {
  const ParticleStyle style{.pictures = {"common/drop", "common/drop", "common/drop", "common/bubble", "carwash/suds"},
                            .rate = 60,
                            .lifetime = {0.6f, 0.85f},
                            .area = {0.7f, 0},
                            .speed = {4, 6},
                            .direction = 270,
                            .spread = 42,
                            .gravity = 7,
                            .size = 0.42f,
                            .sizeFactor = {0.6f, 1.1f},
                            .endSizeFactor = 1.4f,
                            .fadeOut = 0.2f,
                            .playsWhenShown = false};
  return tube.Child("Jet", {x, -1.2f}).Add<Particles>(style, kTube - 1);
}

void AddTube(Node& screen, CarWashController& wash) {
  // Both stops share the height 4.3, so the way from x 16 to the car's x 0 is level. The jets are
  // children of the tube and travel with it.
  constexpr Vec2 kOutOfSight{16, 4.3f};
  wash.startPointTube = screen.Child("TubeRest", kOutOfSight);
  wash.endPointTube = screen.Child("TubeOverCar", {kParking.x, kOutOfSight.y});
  wash.tube = AddSprite(screen, "Tube", "carwash/tube", kOutOfSight, kTube).GetNode();
  wash.speedTube = 9;
  wash.water_1 = AddJet(*wash.tube, -3);
  wash.water_2 = AddJet(*wash.tube, 0);
  wash.water_3 = AddJet(*wash.tube, 3);
}

// The beam is a child of the lamp and takes on its tilt; the outer lamps lean 20 degrees opposite
// ways. It starts hidden.
Node& AddSpotLight(Node& screen, float x, float degrees) {
  Node& lamp = AddSprite(screen, "Lamp", "carwash/lamp", {x, 4.3f}, kLights + 1).GetNode().SetLocalAngle(degrees);
  Node& light = AddSprite(lamp, "SpotLight", "carwash/beam", {}, kLights).GetNode().Hide();
  ParticleStyle& glints = AddSparkles(light, {0, -4.4f}, {3, 3.4f}).style;
  // AddSparkles makes glints that wait for Play() and last one second. These play when the light
  // is shown instead, so showing the returned node is enough to start them.
  glints.playsWhenShown = true;
  glints.duration = 0;
  return light;
}

FloorCloth& AddSponge(Node& screen) {
  Node& bucket = screen.Child("Bucket", {6.9f, -4.4f});
  AddShadow(bucket, 2.6f, kForeground - 1);
  bucket.Add<Sprite>("carwash/bucket", kForeground);
  return AddTappable<FloorCloth>(screen.Child("Sponge", {6.9f, -1.7f}), "carwash/sponge", kSponge);
}

// Negative gravity makes the bubbles rise, where the positive values of the jets and stars pull
// down. The bucket and the sponge's suds share this style.
ParticleStyle RisingBubbles(float rate, Vec2 area, ParticleStyle::Range lifetime) {
  return {.pictures = {"common/bubble"},
          .rate = rate,
          .lifetime = lifetime,
          .area = area,
          .speed = {0.4f, 1.2f},
          .spread = 140,
          .gravity = -0.4f,
          .size = 0.55f,
          .sizeFactor = {0.4f, 1.2f},
          .fadeIn = 0.1f};
}

void AddReactions(Node& screen, const CarWashController& wash) {
  auto& reactions = screen.Add<WashReactions>();
  reactions.car = wash.car;
  reactions.sponge = wash.sponge;
  reactions.driver = ServiceCar::DriverOf(*wash.car);
  reactions.hint = AddHintHand(screen.Child("Hint").Hide(), {-5, 0.3f}).GetNode();
  reactions.stars = AddStars(screen, {0, 1});

  ParticleStyle suds = RisingBubbles(30, {1.8f, 1.1f}, {0.5f, 1.2f});
  suds.pictures.push_back("carwash/suds");
  // WashReactions moves this emitter along with the sponge, so suds already released must stay
  // behind on the car.
  suds.leavesTrail = true;
  reactions.suds = screen.Child("Suds").Add<Particles>(suds, kSponge - 1);

  Node& mechanic = screen.Child("Mechanic", {-6.6f, -4.4f});
  AddShadow(mechanic, 2.2f, kForeground - 1);
  reactions.mechanic = AddCharacter(mechanic, "Mechanic", kForeground);
}

}  // namespace

void BuildCarWash(Node& screen) {
  AddBackdrop(screen, "carwash/hall");
  screen.Child("Bubbles", {6.9f, -2.4f}).Add<Particles>(RisingBubbles(1.2f, {1.4f, 0}, {3, 4}), kForeground - 1);

  auto& layout = screen.Add<CarWash>();
  layout.music = AddSound(screen, "music_carwash");
  layout.btnMenu = AddHomeButton(screen);

  auto& wash = screen.Add<CarWashController>();
  AddMuddyCar(screen.Child("Car"), wash);
  wash.sponge = AddSponge(screen);
  wash.spotLights = {AddSpotLight(screen, -4.8f, 20), AddSpotLight(screen, 0, 0), AddSpotLight(screen, 4.8f, -20)};
  AddTube(screen, wash);
  // Takes wash.car and wash.sponge as they are now, so both must be set above.
  AddReactions(screen, wash);
}
