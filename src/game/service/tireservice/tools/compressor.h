#pragma once

#include "game/service/tireservice/tools/control_panel.h"
#include "game/service/tireservice/tools/sound_loop.h"
#include "game/service/tireservice/tools/tire_gauge.h"
#include "platform/motion/rig.h"

namespace TireService_2 {

// Pumps a tire up or lets air out of it while a button of its box is held.
class Compressor : public Component {
 public:
  Ref<ControlPanel> controlPanel;
  Ref<Rig> compressorSkeleton;
  Ref<Manometer> manometer;

  // The button was let go with the needle in the green band.
  Event<> WheelNormal;

  void Switch(bool state, WheelState wheelState);
  void Pumping(const std::string& str);
  void BlowAway(const std::string& str);
  void TurnOff() { manometer->Stop(); }
  void Stop(int percent);
  void Reset();

 private:
  void OnEnabled() override;
  void OnDisabled() override;
  void OnFirstFrame() override { Rest(); }

  void Rest();

  SoundLoop _blowSound{"BlowAway"};
  SoundLoop _compressorSound{"CompressorWorking"};
};

}  // namespace TireService_2
