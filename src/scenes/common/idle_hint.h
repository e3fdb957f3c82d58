#pragma once

#include "platform/scene/component.h"
#include "platform/scene/node.h"

// A hand that shows what to do once the child has not touched the screen for a while.
class IdleHint : public Component {
 protected:
  IdleHint(Node& hand, float patience) : hand_(hand), patience_(patience) {}

  // False while there is nothing to show; the wait then starts again.
  virtual bool Wanted() { return true; }
  // Puts the hand where it goes, `shown` seconds after it appeared.
  virtual void Place(Node& hand, float shown) = 0;

 private:
  void OnWake() override;
  void OnEnabled() override;
  void OnFrame() override;

  Ref<Node> hand_;
  float patience_;
  float idle_ = 0;
};
