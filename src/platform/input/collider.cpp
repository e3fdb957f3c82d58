/*
 * Keeps one list per launch of the enabled colliders, which the point query, the line query and
 * the overlap checks all walk. At a fixed step a collider tests its world shape against the others
 * and remembers whom it touched. Comparing that set with the previous one tells it who has left.
 */
#include "platform/input/collider.h"

#include <tuple>

#include "platform/core/per_launch.h"

namespace {

struct Running {
  std::vector<Collider*> colliders;
};

bool IsOn(const Collider& collider, Colliders::Layers layers) {
  return (layers & Colliders::Only(collider.GetNode().layer)) != 0;
}

auto PickRank(const Collider& collider, Vec2 point) {
  const Rect bounds = collider.WorldBounds();
  // Rounded, so that twins in different places count as the same size.
  const long area = std::lround(bounds.Size().x * bounds.Size().y * 10);
  return std::tuple(-collider.priority, collider.GetNode().Position().z, area, Distance(point, bounds.Centre()));
}

}  // namespace

void Collider::OnEnabled() { PerLaunch<Running>().colliders.push_back(this); }

// Only this collider's listeners are told here. The others miss it at their own next fixed step,
// because it is no longer in the list.
void Collider::OnDisabled() {
  std::erase(PerLaunch<Running>().colliders, this);
  for (const Ref<Collider>& other : std::exchange(touching_, {})) {
    if (other) Left(*other);
  }
}

void Collider::OnFixedStep() {
  if (!Overlapping && !Left) return;
  const Outline mine = WorldShape();
  // Hits are gathered before anything is raised, since a handler may enable or disable colliders
  // and so change the list being walked.
  std::vector<Ref<Collider>> now;
  for (Collider* other : PerLaunch<Running>().colliders) {
    if (&other->GetNode() != &GetNode() && mine.Overlaps(other->WorldShape())) now.emplace_back(other);
  }
  for (const Ref<Collider>& other : std::exchange(touching_, now)) {
    if (other && std::ranges::count(now, other) == 0) Left(*other);
  }
  for (const Ref<Collider>& other : now) {
    if (IsRunning() && other->IsRunning()) Overlapping(*other);
  }
}

std::vector<Collider*> Colliders::At(Vec2 worldPoint, Layers layers) {
  std::vector<Collider*> hits;
  for (Collider* collider : PerLaunch<Running>().colliders) {
    if (IsOn(*collider, layers) && collider->Contains(worldPoint)) hits.push_back(collider);
  }
  std::ranges::stable_sort(hits, {}, [&](const Collider* hit) { return PickRank(*hit, worldPoint); });
  return hits;
}

Collider* Colliders::FirstOnLine(Vec2 from, Vec2 to, Layers layers) {
  Collider* first = nullptr;
  // A hit lies between 0 and 1, so 2 is beyond any of them. On a tie the collider enabled earlier
  // stays.
  float nearest = 2;
  for (Collider* collider : PerLaunch<Running>().colliders) {
    if (!IsOn(*collider, layers)) continue;
    const std::optional<float> hit = collider->WorldShape().FirstHit(from, to);
    if (hit && *hit < nearest) {
      nearest = *hit;
      first = collider;
    }
  }
  return first;
}
