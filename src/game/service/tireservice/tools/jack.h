#pragma once

#include "game/service/tireservice/tools/control_panel.h"
#include "game/service/tireservice/tools/sound_loop.h"

// The jack, whose two rams rise and sink while a button of its box is held. The car tilts by itself.
class Jack : public Component {
 public:
  // How far the rams rise, in their parent's units.
  static constexpr float kTravel1 = 1.47f;
  static constexpr float kTravel2 = 2.21f;

  Ref<Node> element_1;
  Ref<Node> element_2;
  Ref<::ControlPanel> controlPanel;
  float speed = 1;
  Ref<SpriteTouchHandler> handler;

  Event<> Top;
  Event<> Bottom;

  ::ControlPanel& ControlPanel() const { return *controlPanel; }

  void PickUp(const std::string& str);
  void PutDown(const std::string& str);
  void Cancel();
  void Switch(bool state);
  void SetOrderInLayer(int num) { ren->sortOrder = num; }
  void DragSwitch(bool state) { handler->SwitchDrag(state); }
  void TurnBackSwitch(bool state) { handler->SwitchTurnBack(state); }
  void TurnOffHandler(bool state) { handler->TurnOff(state); }
  void Reset();

 private:
  void OnWake() override;
  void OnEnabled() override;
  void OnDisabled() override;
  void OnFrame() override;

  void Drive(bool upwards);
  void MoveRams(Vec3 first, Vec3 second, const Event<>& arrived);

  Vec3 startPositionElement1;
  Vec3 startPositionElement2;
  Vec3 targetElement1;
  Vec3 targetElement2;
  bool up = false;
  bool down = false;
  SoundLoop _jackSound{"donkpat"};
  Ref<Sprite> ren;
};
