/*
 * Plays a wheel change as a chain of walks and animations, each begun by the end of the one
 * before. The mechanic walks to the car, takes the old wheel back to his waiting place, returns
 * with the new one, fits it and walks back, and then FinishedEvent goes out. Events inside the two
 * wheel animations change what he holds and tell listeners about each handover.
 */
#include "game/service/tireservice/car/worker.h"

#include "platform/motion/tweens.h"

using Daxo::AudioController;

namespace TireService_2 {
namespace {
constexpr std::string_view kHand = "WeaponR";
}

void Worker::OnEnabled() {
  worker->Reset();
  worker->flipX = false;
  GetNode().SetPosition(WaitingPosition->Position());
  worker->EventReached += {this, &Worker::OnEvent};
  worker->Completed += {this, &Worker::EndAnimation};
}

void Worker::OnDisabled() {
  worker->EventReached.RemoveAllOf(*this);
  worker->Completed.RemoveAllOf(*this);
}

void Worker::PutNewWheel() {
  AudioController::PlaySound("koleso 1");
  worker->SetAttachment(kHand, "").Loop("Walk");
  WalkTo(*PositionToChangeWheel, &Worker::TakeOldWheel);
}

void Worker::WalkTo(const Node& place, void (Worker::*then)()) {
  _stepSound.Start();
  const Action arrive{this, [this, then] {
                        _stepSound.Stop();
                        (this->*then)();
                      }};
  Tweens::Move(GetNode(), place.Position(), walkTime).Linear().WhenDone(arrive);
}

void Worker::TakeOldWheel() {
  _stepSound.Start();
  worker->Play("TakeTheWheel");
}

void Worker::FetchNewWheel() {
  AudioController::PlaySound("koleso 1");
  worker->flipX = false;
  // No new loop is started here, so the "Walk2" begun for the way back carries on with the other
  // wheel in his hand.
  worker->SetAttachment(kHand, "Wheels/koleso5");
  WalkTo(*PositionToChangeWheel, &Worker::FitNewWheel);
}

void Worker::OnEvent(const RigPlay& /*trackEntry*/, const std::string& e) {
  if (e == "TakeTheWheel") {
    AudioController::PlaySound("koleso 2");
    worker->SetAttachment(kHand, "Wheels/5koleso5polomka");
    TakeWheelEvent();
  } else if (e == "PutTheWheel") {
    AudioController::PlaySound("koleso 2");
    // Raised before the hand is emptied, so listeners can put the wheel on the car first.
    PutWheelEvent();
    worker->SetAttachment(kHand, "");
  }
}

void Worker::EndAnimation(const RigPlay& trackEntry) {
  const bool carries = trackEntry.animation == "TakeTheWheel";
  // The end of any other animation must start nothing, or a walk could set off a second one.
  if (!carries && trackEntry.animation != "PutTheWheel") return;
  worker->flipX = true;
  worker->Loop(carries ? "Walk2" : "Walk");
  WalkTo(*WaitingPosition, carries ? &Worker::FetchNewWheel : &Worker::Finish);
}

}  // namespace TireService_2
