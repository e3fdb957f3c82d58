/*
 * Owns the roots, the list of running components and the queues for first frames and destruction.
 * A root is added dormant, filled by the caller and then activated; a component that starts
 * running gets OnFirstFrame once, and OnFrame only after that. DestroyPending carries out the
 * queued destruction and must not run inside CallRunning, because it renumbers the slots.
 */
#include "platform/scene/tree.h"

// Nodes are left only if a service made some while it was being destroyed; nothing is called back any more.
Tree::~Tree() {
  for (Node* root : roots_) delete root;
}

Node& Tree::AddRoot(std::string name) {
  Node& root = *roots_.emplace_back(new Node(std::move(name), nullptr));
  root.dormant_ = true;
  root.active_ = false;
  return root;
}

void Tree::Activate(Node& root) {
  root.dormant_ = false;
  root.RefreshActive();
}

void Tree::AddRunning(Component& component) {
  component.runningSlot_ = static_cast<int>(running_.size());
  running_.push_back(&component);
  if (!component.hadFirstFrame_) awaitingFirstFrame_.emplace_back(component);
}

// Leaves a gap instead of erasing, so that a CallRunning loop in progress keeps its indexes.
// CompactRunning closes it later: from [A, null, C], C moves from slot 2 to slot 1.
void Tree::RemoveRunning(Component& component) { running_[component.runningSlot_] = nullptr; }

void Tree::CompactRunning() {
  if (std::erase(running_, nullptr) == 0) return;
  int slot = 0;
  for (Component* component : running_) component->runningSlot_ = slot++;
}

void Tree::RunFirstFrames() {
  // OnFirstFrame may set more components running, so the list is drained until it stays empty.
  while (!awaitingFirstFrame_.empty()) {
    for (const Ref<Component>& component : std::exchange(awaitingFirstFrame_, {})) {
      // A component that stopped before its first frame is passed over, and AddRunning queues it
      // again when it next runs. It can thus be listed twice, which the last test catches.
      if (!component || !component->running_ || component->hadFirstFrame_) continue;
      component->hadFirstFrame_ = true;
      Guarded([&] { component->OnFirstFrame(); });
    }
  }
}

void Tree::RunSteps() {
  RunFirstFrames();
  CallRunning(&Component::OnFrame);
}

void Tree::CallRunning(void (Component::*callback)()) {
  // Components added by a callback lie beyond count and wait for the next call.
  for (std::size_t i = 0, count = running_.size(); i < count; ++i) {
    Component* component = running_[i];
    if (component && component->hadFirstFrame_) Guarded([&] { (component->*callback)(); });
  }
}

void Tree::CallActive(const std::function<void(Component&)>& call) {
  // Gathered first because a call may change the tree. Each one is checked just before its turn,
  // as an earlier call may have hidden it.
  std::vector<Component*> all;
  for (const Node* root : roots_) root->VisitComponents([&](Component& component) { all.push_back(&component); });
  for (Component* component : all) {
    if (component->awake_ && component->GetNode().IsActive()) Guarded([&] { call(*component); });
  }
}

void Tree::ReportPause(bool paused) {
  CallActive([paused](Component& component) { component.OnAppPause(paused); });
}

void Tree::ReportFocus(bool focused) {
  CallActive([focused](Component& component) { component.OnAppFocus(focused); });
}

void Tree::DestroyPending() {
  // Destruction callbacks may doom more, so both queues are emptied until they stay empty. The Ref
  // tests skip whatever already went with an earlier node.
  while (!doomedNodes_.empty() || !doomedComponents_.empty()) {
    for (const Ref<Component>& component : std::exchange(doomedComponents_, {})) {
      if (component) DestroyNow(*component);
    }
    for (const Ref<Node>& node : std::exchange(doomedNodes_, {})) {
      if (node) DestroyNow(*node);
    }
  }
  CompactRunning();
}

void Tree::DestroyNow(Node& node) {
  // Being dormant makes the whole subtree inactive. Its components are then told of their
  // destruction while all of them still exist, and deletion comes last.
  node.dormant_ = true;
  node.RefreshActive();
  for (Component* component : node.AllBelow<Component>()) component->ReportDestroyed();
  EndLives(node);
  std::erase(roots_, &node);
  delete &node;
}

void Tree::DestroyNow(Component& component) {
  component.ReportDestroyed();
  component.EndLife();
  auto& siblings = component.GetNode().components_;
  const auto place = std::ranges::find(siblings, &component, &std::unique_ptr<Component>::get);
  // Moved out of the list first, so the destructor runs at the end of this function, when the list
  // no longer has the component's slot.
  const auto removed = std::move(*place);
  siblings.erase(place);
}

void Tree::EndLives(Node& node) {
  node.EndLife();
  for (const auto& component : node.components_) component->EndLife();
  for (Node* child : node.children_) EndLives(*child);
}

void Tree::ReportQuit() {
  CallActive([](Component& component) { component.OnAppQuit(); });
}

void Tree::DestroyAll() {
  // The persistent root is the first one, and goes last because the scenes lean on its services.
  while (!roots_.empty()) {
    // Earlier destruction may have doomed more, so that goes first. It can also empty the list of
    // roots, hence the second check.
    DestroyPending();
    if (!roots_.empty()) DestroyNow(*roots_.back());
  }
}
