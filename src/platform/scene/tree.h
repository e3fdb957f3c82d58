#pragma once

#include <memory>
#include <vector>

#include "platform/scene/node.h"

// Owns the roots of all scenes and calls the components back. Only the platform uses it; the game goes through Stage.
class Tree {
 public:
  Tree() = default;
  ~Tree();

  // The new root is not active until Activate.
  Node& AddRoot(std::string name);
  void Activate(Node& root);
  const std::vector<Node*>& Roots() const { return roots_; }
  std::int64_t NextId() { return ++lastId_; }

  void AddRunning(Component& component);
  void RemoveRunning(Component& component);

  void RunFirstFrames();
  void RunFixedStep() { CallRunning(&Component::OnFixedStep); }
  void RunSteps();
  void RunAfterRender() { CallRunning(&Component::OnAfterRender); }
  void ReportPause(bool paused);
  void ReportFocus(bool focused);

  void DestroyLater(Node& node) { doomedNodes_.emplace_back(node); }
  void DestroyLater(Component& component) { doomedComponents_.emplace_back(component); }
  void DestroyPending();
  void ReportQuit();
  void DestroyAll();

 private:
  void CallRunning(void (Component::*callback)());
  void CallActive(const std::function<void(Component&)>& call);
  void CompactRunning();
  void DestroyNow(Node& node);
  static void DestroyNow(Component& component);
  static void EndLives(Node& node);

  std::vector<Node*> roots_;
  std::vector<Component*> running_;  // in the order of enabling, with gaps until the end of the frame
  std::vector<Ref<Component>> awaitingFirstFrame_;
  std::vector<Ref<Node>> doomedNodes_;
  std::vector<Ref<Component>> doomedComponents_;
  std::int64_t lastId_ = 0;
};
