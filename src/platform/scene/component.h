#pragma once

#include "platform/core/event.h"
#include "platform/core/ref.h"
#include "platform/scene/routine.h"

class Node;

// A behaviour on a node. Its constructor must not look at the node: that is for OnAttached and OnWake.
class Component : public Tracked {
 public:
  Node& GetNode() const { return *node_; }

  // The component's own switch. It runs only while its node is active too.
  bool IsEnabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // True between OnEnabled and OnDisabled.
  bool IsRunning() const { return running_; }

  // Removes this component from its node at the end of the frame.
  void DestroyComponent();

  // Takes the routine's first step at once. It stops when the node hides or the component is destroyed, but not when
  // the component is merely disabled. On a node that is not active nothing starts.
  RoutineHandle Run(Routine routine);
  void StopRoutines();

 protected:
  // Inside Node::Add, before the builder has set any field, also on a hidden node.
  virtual void OnAttached() {}
  // Once, when the node is first active. All that becomes active together wakes before any of it is enabled.
  virtual void OnWake() {}
  virtual void OnEnabled() {}
  // Once, before the first OnFrame.
  virtual void OnFirstFrame() {}
  virtual void OnFixedStep() {}
  virtual void OnFrame() {}
  virtual void OnAfterRender() {}
  virtual void OnDisabled() {}
  // Only for a component that has woken. Refs to everything destroyed with it still hold.
  virtual void OnDestroyed() {}

  // The node has a new parent, or a new place among its siblings. Also on a hidden node.
  virtual void OnRelinked(bool /*keptWorldPlace*/) {}

  virtual void OnAppPause(bool /*paused*/) {}
  virtual void OnAppFocus(bool /*focused*/) {}
  virtual void OnAppQuit() {}

 private:
  friend class Node;
  friend class Tree;

  void Wake();
  void UpdateRunning();
  void ReportDestroyed();

  Node* node_ = nullptr;
  int runningSlot_ = -1;
  bool enabled_ = true;
  bool awake_ = false;
  bool running_ = false;
  bool hadFirstFrame_ = false;
  bool hasRunRoutines_ = false;
  bool destroyed_ = false;
};
