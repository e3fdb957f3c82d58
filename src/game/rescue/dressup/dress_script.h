#pragma once

#include <string>
#include <vector>

#include "platform/input/collider.h"
#include "platform/input/gestures.h"
#include "platform/motion/rig.h"
#include "platform/render/sprite.h"

struct SlotsAttachment {
  std::string m_Slot;
  std::string m_Attachment;
};

// A garment on the table, beside its sprite and collider. Let go over its zone, it fades and appears on the Zorbu.
class DressScript : public Component {
 public:
  // A garment has been put on.
  static Event<>& OnSetedDisine();

  Ref<Rig> CharacterZorbu;
  std::vector<SlotsAttachment> slots;
  // Both are optional.
  Ref<Sprite> shadow;
  Ref<Sprite> shine;
  // It can be taken. Once set, it stays so for later visits.
  bool activate = false;
  bool focus = false;
  bool onTrigger = false;
  // In place of being dragged, it flies to `positionEnd` at a tap.
  bool Difficulty = false;
  Ref<Node> positionEnd;
  std::string triggerTag = "None";

  void OnTouchDown(const Gesture& gesture);
  void OnTouchMove(const Gesture& gesture);
  void OnTouchUp(const Gesture& gesture);

  void IsOverShadow();
  void Checked();
  void SetDisine();
  void SwimBackOnTable(float time = 0.5f);
  // At once, whatever it was doing when the screen was left.
  void LayOnTable();
  // Lifted over the Zorbu, or back among the others.
  void Sorting(bool value);
  void Acvivated(bool value);

 private:
  void OnWake() override;
  void OnEnabled() override;
  void OnDisabled() override;

  void OnOverlapping(Collider& zone);
  void Settle();
  Routine setAlfa(Ref<Sprite> renderer);

  Vec2 myTransform;
  Ref<Collider> collider;
  Ref<Sprite> sRenderer;
  int tableOrder_ = 0;
};
