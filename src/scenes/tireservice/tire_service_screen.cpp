/*
 * Assembles the tire service: a scene component with music and a home button, and a hall whose
 * parts are joined by one TireServiceFlow. The builders fill that flow in turn and read what
 * earlier ones stored there, so their order matters. Last, the car's and the flow's events are
 * tied to the driver's moods, the stars and the confetti.
 */
#include "scenes/tireservice/tire_service_screen.h"

#include "game/service/tireservice/tire_service_scene.h"
#include "game/service/tireservice/tire_srvice_controller.h"
#include "game/shell/fitting/alignment.h"
#include "scenes/common/buttons.h"
#include "scenes/tireservice/layout.h"

namespace {

// Keeps a pinned button the same on the screen when the close-up camera takes over.
class IgnoresZoom final : public Component {
  void OnWake() override {
    pin_ = GetNode().Get<Alignment>();
    // Keeps the offsets for scale 1. OnFrame multiplies these, since multiplying the current ones
    // would add up from frame to frame.
    inset_ = {pin_->xOffset, pin_->yOffset};
  }
  void OnFrame() override {
    // A half height of 5 counts as scale 1. The close-up's 3.1 gives 0.62, so the button and its
    // insets shrink in the world just as much as the camera enlarges them.
    const float scale = Camera::Main()->halfHeight / 5;
    GetNode().SetScale(scale);
    pin_->xOffset = inset_.x * scale;
    pin_->yOffset = inset_.y * scale;
    // Comes after the offsets, so that the button is placed by the new ones.
    pin_->SetAlignment();
  }

  Ref<Alignment> pin_;
  Vec2 inset_;
};

// Needs the car in the flow, with its animation and driver already built.
void AddApplause(Node& screen, TireServiceFlow& flow) {
  Rig& driver = ServiceCar::DriverOf(*flow.car);
  Particles& stars = AddStars(flow.car->carAnimation->Mount("frontWheel"));
  Particles& confetti = AddConfetti(screen);
  flow.car->Order += {&driver, [&driver] { driver.Loop("Worried"); }};
  flow.car->CarLeft += {&driver, [&driver] { driver.Loop("Idle"); }};
  flow.WheelRepaired += {&stars, [&stars, &driver] {
                           stars.Play();
                           Daxo::AudioController::PlaySound("chime");
                           driver.Play("HandWaveShort").Queue("Idle", {.loop = true});
                         }};
  // This wave loops until CarLeft puts the driver back to Idle, unlike the single short one for a
  // wheel.
  flow.CarRepaired += {&confetti, [&confetti, &driver] {
                         confetti.Play();
                         driver.Loop("Wave");
                       }};
}

}  // namespace

void BuildTireHall(Node& screen, TireServiceFlow& flow) {
  // The screen must have a parent with a camera below it. AddTools ties both control boxes to this
  // camera, so it is set first.
  flow.mainCamera = screen.Parent()->GetBelow<Camera>();
  flow.backGround = AddBackdrop(screen, "tireservice/hall_right");
  flow.backGround_1 = flow.backGround->picture;
  flow.backGround_2 = Picture::Named("tireservice/hall_left");
  flow.fadeScreen = screen.Add<FadeScreen>();
  // AddTools and AddCloseUp both add images to this manager, so it must exist before either runs.
  flow.helpImageManager = screen.Child("HelpImages").Add<HelpImageManager>();
  flow.car = TireHall::AddCar(screen);
  TireHall::AddTools(screen, flow);
  TireHall::AddCloseUp(screen, flow);
  AddApplause(screen, flow);
}

void BuildTireService(Node& screen) {
  auto& scene = screen.Add<TireServiceScene>();
  scene.music = AddSound(screen, "music_tireservice");
  scene.btnMenu = AddHomeButton(screen);
  scene.btnMenu->Add<IgnoresZoom>();
  BuildTireHall(screen, screen.Add<TireSrviceController>());
}
