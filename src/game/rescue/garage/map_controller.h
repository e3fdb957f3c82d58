#pragma once

#include <vector>

#include "game/rescue/garage/fire_point.h"
#include "platform/motion/tween.h"
#include "platform/sound/sound_clip.h"

// The town map: small on the garage wall, or opened for the child to choose a fire.
class MapController : public Component {
 public:
  using Deck = std::vector<Ref<FirePoint>>;

  static inline Ref<MapController> Instance;

  Ref<Node> mapObject;
  // Where the small map hangs.
  static constexpr Vec3 map_start_position{1.75f, 2.32f};
  Ref<Node> pointer;
  Deck firePoints;
  // Takes taps while the map is small.
  Ref<Collider> colliderMap;
  Ref<Node> btnBack;
  Ref<Node> mapFonAlarm;
  ClipRef focus;

  // Lights one or two fires, besides those already burning.
  void Init();
  void Release();

  // Shuffles in place, and numbers each point by its new index.
  static Deck& ShufflePoint(Deck& deck);

  void OpenMap();
  // With `isEnd` the garage is being left, and the small map takes no more taps.
  void CloseMap(bool isEnd);
  void ActivateFirePoint(int number);

  Node& MapFonAlarm() const { return *mapFonAlarm; }
  Node& GetTransform() const { return *mapObject; }

 private:
  void OnWake() override { Instance = this; }

  void HangOnWall();
  void Zoom(float scale, Vec3 position, Action arrived);
  void OnOpened();
  void EnablePoints(bool enabled);

  Tween twnScl;
  Tween twnPos;
};
