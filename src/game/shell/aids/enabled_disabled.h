#pragma once

#include "platform/scene/component.h"

// Tells everyone when any node that carries it is shown or hidden.
class EnabledDisabled : public Component {
 public:
  using EventEnable = Action;

  // Never raised; listen to the two below.
  Event<> Enabled;
  Event<> Disabled;

  static Event<>& OnEventEnable();
  static Event<>& OnEventDisable();

 private:
  void OnEnabled() override { OnEventEnable()(); }
  void OnDisabled() override;
};
