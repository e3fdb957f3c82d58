/*
 * Builds and changes the tree of nodes, in which parent links and child lists must agree. Showing,
 * reparenting and spawning end in RefreshActive, which sets the flags of the subtree first and
 * then stops routines, wakes components and updates which of them run. Destroy only queues the
 * node with the Tree, which deletes it later.
 */
#include "platform/scene/node.h"

#include <stdexcept>

#include "platform/core/per_launch.h"
#include "platform/scene/tree.h"

Node::Node(std::string name, Node* parent)
    : name(std::move(name)), id_(PerLaunch<Tree>().NextId()), parent_(parent), active_(!parent || parent->active_) {
  if (parent_) parent_->children_.push_back(this);
}

// Each deleted child takes itself out of children_ through Detach, which is what brings the first
// loop to its end.
Node::~Node() {
  while (!children_.empty()) delete children_.back();
  while (!components_.empty()) {
    // Off the list first, so that a destructor never finds a half-destroyed neighbour.
    const auto last = std::move(components_.back());
    components_.pop_back();
  }
  Detach();
}

// Stops below the root, whose name is left out: Score under Hud under the root Main gives
// "Hud/Score".
std::string Node::Path() const { return parent_ && parent_->parent_ ? parent_->Path() + "/" + name : name; }

Component& Node::Attach(std::unique_ptr<Component> component) {
  Component& added = *components_.emplace_back(std::move(component));
  added.node_ = this;
  added.OnAttached();
  added.Wake();
  added.UpdateRunning();
  return added;
}

void Node::VisitComponents(const std::function<void(Component&)>& visit) const {
  for (const auto& component : components_) visit(*component);
  for (const Node* child : children_) child->VisitComponents(visit);
}

Node& Node::Child(std::string childName, Vec3 localPosition) {
  return (new Node(std::move(childName), this))->SetLocalPosition(localPosition);
}

Node& Node::Spawn(std::string childName, const Builder& build) {
  Node& child = Child(std::move(childName));
  // While the child is dormant, components added by the builder find an inactive node, and nodes
  // made under it start inactive too. RefreshActive then brings the finished subtree to life in
  // one go.
  child.dormant_ = true;
  child.active_ = false;
  Guarded([&] { build(child); });
  child.dormant_ = false;
  child.RefreshActive();
  return child;
}

Node* Node::Find(std::string_view path) const {
  const std::size_t slash = path.find('/');
  // For "a/b", each direct child named a is searched for b, and a failed search moves on to the
  // next a. Only then is the whole path tried below each child, so a direct child wins over a
  // deeper one.
  for (Node* child : children_) {
    if (child->name != path.substr(0, slash)) continue;
    if (Node* match = slash == std::string_view::npos ? child : child->Find(path.substr(slash + 1))) return match;
  }
  for (const Node* child : children_) {
    if (Node* match = child->Find(path)) return match;
  }
  return nullptr;
}

bool Node::IsUnder(const Node& ancestor) const { return this == &ancestor || (parent_ && parent_->IsUnder(ancestor)); }

void Node::SetParent(Node& parent, Keep placement) {
  if (parent.IsUnder(*this)) throw std::logic_error("a node cannot be put under itself: " + Path());
  // Measured before the links change, since all three are worked out through the old parent.
  const Vec3 position = Position();
  const float angle = Angle();
  const Vec2 scale = WorldScale();
  Detach();
  parent_ = &parent;
  parent.children_.push_back(this);
  if (placement == Keep::World) {
    SetPosition(position).SetAngle(angle);
    const Vec2 outer = parent.WorldScale();
    // A world scale of 2 under a parent of scale 4 becomes 0.5. An outer scale of zero cannot be
    // divided by, so the local scale is then kept.
    if (outer.x != 0 && outer.y != 0) SetScale({scale.x / outer.x, scale.y / outer.y});
  }
  for (const auto& component : components_) component->OnRelinked(placement == Keep::World);
  RefreshActive();
}

void Node::Detach() {
  if (parent_) std::erase(parent_->children_, this);
}

int Node::SiblingIndex() const {
  return parent_ ? static_cast<int>(std::ranges::find(parent_->children_, this) - parent_->children_.begin()) : 0;
}

void Node::SetSiblingIndex(int index) {
  if (!parent_) return;
  Detach();
  auto& siblings = parent_->children_;
  // Detach has already taken this node out, so with three siblings in all an index of 9 is clamped
  // to 2, the end of the remaining two.
  siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
  for (const auto& component : components_) component->OnRelinked(false);
}

Node& Node::SetShown(bool shown) {
  shown_ = shown;
  RefreshActive();
  return *this;
}

// The flags of the whole subtree change before any callback runs, and each step looks at them afresh, so a callback
// may show or hide anything.
void Node::RefreshActive() {
  std::vector<Component*> affected;
  PropagateActive(affected);
  for (Component* component : affected) {
    if (!component->GetNode().active_) component->StopRoutines();
  }
  for (Component* component : affected) component->Wake();
  for (Component* component : affected) component->UpdateRunning();
}

void Node::PropagateActive(std::vector<Component*>& affected) {
  const bool active = shown_ && !dormant_ && (!parent_ || parent_->active_);
  // An unchanged flag ends the walk here, since the nodes below depend on what is above them only
  // through this flag.
  if (active == active_) return;
  active_ = active;
  for (const auto& component : components_) affected.push_back(component.get());
  for (Node* child : children_) child->PropagateActive(affected);
}

void Node::Destroy() {
  if (!std::exchange(doomed_, true)) PerLaunch<Tree>().DestroyLater(*this);
}
