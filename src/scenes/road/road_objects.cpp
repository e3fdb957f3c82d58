/*
 * Fills the road's lists of obstacles, pickups, effects and sounds. Obstacles, pickups and effects
 * are stored as builders, not as nodes: nothing is spawned here, and each builder furnishes
 * whatever node it is later run on. The builders hold copies of their settings, so they can be run
 * again and again after these functions have returned.
 */
#include "scenes/road/road_objects.h"

#include "game/rescue/road/obstacle.h"
#include "game/rescue/road/road_location.h"
#include "scenes/common/effects.h"

namespace {

using enum Obstacle::roadFacilities;

// The close-up of a breakdown is of the truck and the pump alone, so what lies on the road fades as the camera nears.
class FadesInCloseUp final : public Component {
  static constexpr float kGoneAt = 1.6f;
  static constexpr float kWholeAt = 3;

  void OnFrame() override {
    const float zoom = Camera::Main()->halfHeight;
    // At a half height of 2.3 this is 0.7 / 1.4, so half faded; from 3 up it is whole, and at 1.6
    // or less it is gone. The alpha is written every frame, so a value set elsewhere does not
    // last.
    GetNode().Get<Sprite>()->color.a = std::clamp((zoom - kGoneAt) / (kWholeAt - kGoneAt), 0.0f, 1.0f);
  }
};

Builder RoadObject(Obstacle::roadFacilities type, std::string picture) {
  return [=](Node& node) {
    auto& obstacle = node.Add<Obstacle>();
    obstacle.type = type;
    // A new type counts as horisontal unless it is excluded here.
    obstacle.horisontal = type != barriers && type != bucket;
    obstacle.componentSR = node.Add<Sprite>(picture);
    node.Add<Collider>(Outline::Box({0.6f, 0.5f})).pickable = false;
    node.Add<FadesInCloseUp>();
    // Only a bucket gets past this line and bounces. Parts that other types need as well belong
    // above it.
    if (type != bucket) return;
    auto& bounce = node.Add<Sway>();
    bounce.seconds = 0.8f;
    bounce.growth = 0.06f;
  };
}

// A speed of 6 throws the pieces at 3 to 6. The node is destroyed when the burst is done, so the
// builder needs a node that holds nothing else.
Builder Splash(std::vector<std::string> pictures, int count, float speed, float size) {
  const ParticleStyle style{.pictures = std::move(pictures),
                            .burst = count,
                            .lifetime = {0.6f, 0.9f},
                            .area = {0.5f, 0.2f},
                            .speed = {speed / 2, speed},
                            .spread = 110,
                            .gravity = 10,
                            .spin = {-240, 240},
                            .size = size,
                            .sizeFactor = {0.7f, 1.2f},
                            .destroysNodeWhenDone = true};
  return [style](Node& node) { node.Add<Particles>(style, Order::kEffects); };
}

}  // namespace

void AddRoadObjects(RoadLocation& road) {
  road.obstacleTemplates = {RoadObject(barriers, "road/barrier"), RoadObject(hole, "road/hole"),
                            RoadObject(pitpuddle, "road/puddle")};
  // Nine pickups in ten are buckets, so that even a child who never steers fills the tank.
  road.facilitationObjectTemplates.assign(9, RoadObject(bucket, "road/bucket"));
  // Must follow the assign, which replaces the whole list.
  road.facilitationObjectTemplates.push_back(RoadObject(accelerator, "road/booster"));
  road.FX = {Splash({"road/plank", "common/puff"}, 9, 6, 0.55f), Splash({"road/mud"}, 18, 5, 0.22f),
             Splash({"common/drop", "common/drop", "common/star"}, 20, 8, 0.38f)};
  // Clips carry no label, only their place in the list, so keep the order.
  road.clips = {LoadClip("hit_barrier"), LoadClip("hit_hole"), LoadClip("bucket"), LoadClip("puddle"),
                LoadClip("booster")};
}
