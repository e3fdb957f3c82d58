#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"
#include "platform/scene/component.h"

// Fills a new node with components and children. Nothing in it wakes before the builder has returned.
using Builder = std::function<void(Node&)>;

// A place in the scene tree. It owns its components and children; everyone else holds a Ref.
class Node final : public Tracked {
 public:
  std::string name;
  std::string tag;
  int layer = 0;

  // Never reused within a launch.
  std::int64_t Id() const { return id_; }
  // The names from the top node of its scene down to this one, joined by "/".
  std::string Path() const;

  // On a node that is already active the component wakes inside this call; use Spawn to set fields first.
  template <std::derived_from<Component> T, class... Args>
  T& Add(Args&&... args) {
    return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
  }

  // The first component that is a T (which may be an interface), or null.
  template <class T>
  T* Get() const {
    for (const auto& component : components_) {
      if (auto* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
  }

  template <class T>
  T& GetOrAdd() {
    T* existing = Get<T>();
    return existing ? *existing : Add<T>();
  }

  // These three look at this node too, and do not pass over hidden nodes.
  template <class T>
  T* GetAbove() const {
    T* match = Get<T>();
    return match || !parent_ ? match : parent_->GetAbove<T>();
  }

  template <class T>
  T* GetBelow() const {
    if (T* match = Get<T>()) return match;
    for (const Node* child : children_) {
      if (T* match = child->GetBelow<T>()) return match;
    }
    return nullptr;
  }

  template <class T>
  std::vector<T*> AllBelow() const {
    std::vector<T*> matches;
    VisitComponents([&](Component& component) {
      if (auto* match = dynamic_cast<T*>(&component)) matches.push_back(match);
    });
    return matches;
  }

  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

  // Both make a new last child.
  Node& Child(std::string childName, Vec3 localPosition = {});
  Node& Spawn(std::string childName, const Builder& build);

  // The top nodes of a scene have the scene's root as their parent; the root has none.
  Node* Parent() const { return parent_; }
  const std::vector<Node*>& Children() const { return children_; }
  // The first node of that name anywhere below, or null. "a/b" finds a b below an a.
  Node* Find(std::string_view path) const;
  // True for the ancestor itself too.
  bool IsUnder(const Node& ancestor) const;

  enum class Keep { Local, World };
  void SetParent(Node& parent, Keep placement = Keep::Local);
  int SiblingIndex() const;
  // Clamped, so a large index means last.
  void SetSiblingIndex(int index);

  // A node is active when it and all above it are shown.
  bool IsShown() const { return shown_; }
  bool IsActive() const { return active_; }
  Node& SetShown(bool shown);
  Node& Show() { return SetShown(true); }
  Node& Hide() { return SetShown(false); }

  // Happens at the end of the frame.
  void Destroy();
  bool IsDoomed() const { return doomed_; }

  Vec3 LocalPosition() const { return position_; }
  Node& SetLocalPosition(Vec3 position);
  Node& SetLocalX(float x) { return SetLocalPosition({x, position_.y, position_.z}); }
  Node& SetLocalY(float y) { return SetLocalPosition({position_.x, y, position_.z}); }
  // Degrees anticlockwise, read back in [0, 360).
  float LocalAngle() const { return angle_; }
  Node& SetLocalAngle(float degrees);
  // A negative scale mirrors.
  Vec2 Scale() const { return scale_; }
  Node& SetScale(Vec2 scale);
  Node& SetScale(float scale) { return SetScale({scale, scale}); }

  // In the world.
  Vec3 Position() const;
  Node& SetPosition(Vec3 position);
  Node& SetX(float x);
  Node& SetY(float y);
  float Angle() const;
  Node& SetAngle(float degrees);
  Vec2 WorldScale() const;

  const Affine& LocalToParent() const { return local_; }
  Affine LocalToWorld() const;

  ~Node() override;

 private:
  friend class Tree;

  Node(std::string name, Node* parent);
  Component& Attach(std::unique_ptr<Component> component);
  void VisitComponents(const std::function<void(Component&)>& visit) const;
  void RefreshActive();
  void PropagateActive(std::vector<Component*>& affected);
  void Detach();

  std::int64_t id_;
  Node* parent_;
  std::vector<Node*> children_;
  std::vector<std::unique_ptr<Component>> components_;
  Vec3 position_;
  float angle_ = 0;
  Vec2 scale_{1, 1};
  Affine local_;
  bool shown_ = true;
  bool active_;
  bool dormant_ = false;  // being built or destroyed
  bool doomed_ = false;
};
