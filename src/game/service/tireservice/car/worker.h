#pragma once

#include "game/service/tireservice/tools/sound_loop.h"
#include "platform/motion/rig.h"
#include "platform/scene/node.h"

namespace TireService_2 {

// The mechanic who carries a broken wheel away and brings a new one.
class Worker : public Component {
 public:
  Ref<Rig> worker;
  Ref<Node> WaitingPosition;
  Ref<Node> PositionToChangeWheel;
  // Seconds for each of his four walks.
  float walkTime = 2;

  Event<> FinishedEvent;
  Event<> TakeWheelEvent;
  Event<> PutWheelEvent;

  void PutNewWheel();

 private:
  void OnEnabled() override;
  void OnDisabled() override;

  void OnEvent(const RigPlay& trackEntry, const std::string& e);
  void EndAnimation(const RigPlay& trackEntry);
  void WalkTo(const Node& place, void (Worker::*then)());
  void TakeOldWheel();
  void FetchNewWheel();
  void FitNewWheel() { worker->Play("PutTheWheel"); }
  void Finish() { FinishedEvent(); }

  SoundLoop _stepSound{"shagi"};
};

}  // namespace TireService_2
