/*
 * Turns the box's held buttons into pumping or letting out air. Both press handlers hear every
 * press and each ignores the other's text. A release stops the gauge, whose StopEvent brings the
 * reading to Stop, and that decides whether the wheel is done.
 */
#include "game/service/tireservice/tools/compressor.h"

namespace TireService_2 {

void Compressor::OnEnabled() {
  controlPanel->ButtonPress += {this, &Compressor::Pumping};
  controlPanel->ButtonPress += {this, &Compressor::BlowAway};
  controlPanel->ButtonUp += {this, &Compressor::TurnOff};
  manometer->StopEvent += {this, &Compressor::Stop};
}

void Compressor::OnDisabled() {
  controlPanel->ButtonPress.RemoveAllOf(*this);
  controlPanel->ButtonUp.RemoveAllOf(*this);
  manometer->StopEvent.RemoveAllOf(*this);
}

void Compressor::Switch(bool state, WheelState wheelState) {
  if (state) {
    controlPanel->ActivateControlPanel();
    manometer->ShowManometer();
    manometer->SetWheelState(wheelState);
  } else {
    controlPanel->TurnOffAndHideControlPanel();
    manometer->HideManometer();
  }
}

void Compressor::Pumping(const std::string& str) {
  if (str != "up") return;
  compressorSkeleton->Loop("TurnOn");
  _compressorSound.Start();
  manometer->Pumping();
}

void Compressor::BlowAway(const std::string& str) {
  if (str != "down") return;
  _blowSound.Start();
  manometer->BlowAway();
}

void Compressor::Stop(int percent) {
  // Sound and motion end before WheelNormal is raised, so its listeners find the machine at rest.
  Rest();
  // Both limits are excluded: 41 and 59 count as normal, 40 and 60 do not.
  if (percent > 40 && percent < 60) WheelNormal();
}

void Compressor::Rest() {
  compressorSkeleton->Loop("Idle");
  _blowSound.Stop();
  _compressorSound.Stop();
}

void Compressor::Reset() {
  Rest();
  controlPanel->Reset();
  manometer->Reset();
}

}  // namespace TireService_2
