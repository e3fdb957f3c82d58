#pragma once

#include "framework/basement/agents/agent_object.h"
#include "framework/basement/events/event_access.h"
#include "platform/input/input.h"

namespace Daxo {

// Raises one event for each watched key that is pressed, except during a transition. It starts with the back key.
class KeyListener final : public AgentObject<KeyListener> {
 public:
  static EventAccess<Key> OnKeyPressed();
  static void AddKey(Key key, Handler<Key> on_pressed = nullptr);
  static void RemoveKey(Key key);

 private:
  static void AddHandler(Handler<Key> handler);
  static void RemoveHandler(Handler<Key> handler);
  static void RunOnlyIfNeeded();

  void OnWake() override;
  void OnFrame() override;
};

}  // namespace Daxo
