/*
 * Runs the wash as a chain of timed steps. Story parks the car and starts the scrubbing. From
 * there the chain is driven by callbacks: the dirt mask's report brings the tube, the jets and the
 * foam, and the foam mask's report brings the lights and sends the car off. The car's departure
 * then resumes Story, which leaves for the garage.
 */
#include "game/service/carwash/car_wash_controller.h"

#include <utility>

#include "audio/audio_controller.h"
#include "game/shell/narrator.h"
#include "game/shell/screens/story_end.h"
#include "platform/core/log.h"

namespace {
constexpr float kLongestScrubSeconds = 30;
constexpr float kSecondsBetweenLights = 0.5f;

void LogStep() { Log::Debug("##### Commit Tutorial"); }
}  // namespace

void CarWashController::OnEnabled() {
  if (!car) return;
  car->Order += {this, &CarWashController::MakeOrder};
  car->CleaningMaskFinish += {this, &CarWashController::CleaningMaskFinish};
  car->CarLeft += {this, &CarWashController::CarMoveAway};
}

void CarWashController::OnDisabled() { Unsubscribe(); }

void CarWashController::Unsubscribe() {
  if (!car) return;
  car->Order.RemoveAllOf(*this);
  car->CleaningMaskFinish.RemoveAllOf(*this);
  car->CarLeft.RemoveAllOf(*this);
}

void CarWashController::Init() {
  RestoreDirtyLook();
  // StoryContinue moves on before it acts, so starting from Start makes stage1 the first step.
  stage = Stages::Start;
  dirtDone_ = false;
  if (car) StoryContinue();
  SwitchLightsOff();
}

void CarWashController::Release() {
  Log::Debug("Release");
  tube->SetPosition(startPointTube->Position());
  // Must come before the car is put back: that raises CarLeft, which would schedule another story
  // step.
  Unsubscribe();
  if (car) {
    car->transformPositionCarStartPoint();
    car->Dirt().Release();
    car->Foam().Release();
  }
  RestoreDirtyLook();
}

void CarWashController::RestoreDirtyLook() {
  dirt->SetEnabled(true);
  dirt_2->Show();
  foam->GetNode().Show();
  // The foam is shown but fully transparent, ready for Spray to fade it in.
  foam->color.a = 0;
  dirtMask->Hide();
  foamMask->Hide();
  sponge->PutAway();
}

CarWashController::Stages CarWashController::GetNextEnumValueOf(Stages value) {
  return value == Stages::End ? Stages::Start : static_cast<Stages>(static_cast<int>(value) + 1);
}

// The stage changes when the delay is over, not at the call.
void CarWashController::StoryContinue(float delay) {
  const Action step{this, [this] {
                      stage = GetNextEnumValueOf(stage);
                      Story();
                    }};
  Tweens::RealDelay(this, delay, step);
}

void CarWashController::Story() {
  switch (stage) {
    case Stages::Start:
      return;
    case Stages::stage1:
      return car->MoveParking("Riding", {this, [this] { StoryContinue(); }});
    case Stages::stage2:
      return MakeOrder();
    case Stages::End:
      return LeaveFor(GameManager::Scenes::Garage);
  }
}

void CarWashController::MakeOrder() {
  car->StartWash();
  sponge->ShowSponge();
  Narrator::Say("n-40");
  LogStep();
  // After the time limit the dirt counts as cleaned, by the same path as a real report.
  tween = Tweens::RealDelay(this, kLongestScrubSeconds, {this, [this] { CleaningMaskFinish("dirt"); }});
}

void CarWashController::CleaningMaskFinish(std::string_view state) {
  // When time runs out while the dirt is fading, both report it.
  if (state == "dirt" && !std::exchange(dirtDone_, true)) BringTube();
  if (state == "foam") Shine();
}

void CarWashController::BringTube() {
  if (tween) Log::Debug("Tween kill");
  tween.Kill();
  LogStep();
  sponge->HideSponge();
  MoveTubeTo(*endPointTube).WhenDone({this, &CarWashController::Spray});
}

void CarWashController::Spray() {
  Daxo::AudioController::PlaySound("carWash_2");
  for (const auto& jet : {water_1, water_2, water_3}) jet->Play();
  // The jets run for six seconds: two before the foam begins to appear, and four while it fades
  // in.
  Tweens::Fade(car->FoamSprite(), 1, 4).After(2).WhenDone({this, &CarWashController::TakeTubeAway});
}

void CarWashController::TakeTubeAway() {
  for (const auto& jet : {water_1, water_2, water_3}) jet->Stop();
  // The dirt may be only partly scrubbed if time ran out, so what is left is hidden before the
  // foam is wiped.
  car->HideDirtyMaskSprite();
  MoveTubeTo(*startPointTube).After(1).WhenDone({this, &CarWashController::StartWiping});
}

void CarWashController::StartWiping() {
  LogStep();
  // Starting the foam's mask also makes it the sponge's current one, so the sponge now wipes foam
  // instead of dirt.
  car->StartWipe();
  sponge->ShowSponge();
  Narrator::Say("n-41");
}

void CarWashController::Shine() {
  LogStep();
  sponge->HideSponge();
  float delay = 0;
  for (const Ref<Node>& light : spotLights) {
    Tweens::RealDelay(this, delay, {this, [light] { light->Show(); }});
    // Three lights come on at 0, 0.5 and 1 second; the delay ends at 1.5, so the car leaves at
    // 2.5.
    delay += kSecondsBetweenLights;
  }
  Tweens::RealDelay(this, delay + 1, {this, &CarWashController::SendCarOff});
}

void CarWashController::SendCarOff() {
  car->MoveAway("Riding", {this, [this] { StoryContinue(); }});
  SwitchLightsOff();
}

void CarWashController::SwitchLightsOff() {
  for (const Ref<Node>& light : spotLights) light->Hide();
}

Tween CarWashController::MoveTubeTo(const Node& point) {
  // Only the point's x counts; the tube keeps its own height.
  return Tweens::MoveLocalX(*tube, point.Position().x, Pace::Speed(speedTube));
}
