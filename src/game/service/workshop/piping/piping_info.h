#pragma once

#include <vector>

#include "platform/render/sprite.h"
#include "platform/scene/node.h"

enum class PipingType { pipe = 0, triangle = 1, angle = 2, start_end = 3, cross = 4 };

// A wire tile. It is built the right way round, notes that, and turns a quarter away when it wakes.
class PipingInfo : public Component {
 public:
  static constexpr int kQuarterTurn = 90;

  PipingType type = PipingType::pipe;
  // Whole degrees from 0 to 359, so that no rounding can make a right tile wrong.
  std::vector<int> rightPositionList;

  PipingType Type() const { return type; }
  bool RightPosition() const { return rightPosition; }
  void SetRightPosition(bool right) { rightPosition = right; }
  Sprite* Ren() const { return ren.Get(); }
  void SetRen(Sprite* sprite) { ren = sprite; }
  void SetSprite(Picture sprite) { ren->picture = std::move(sprite); }

  int Degrees() const;
  bool IsRightAt(int degrees) const;
  void ChangeStartRotation();

 private:
  // A level gets its pictures while it is still hidden.
  void OnAttached() override { ren = GetNode().Get<Sprite>(); }
  void OnWake() override;

  bool rightPosition = false;
  Ref<Sprite> ren;
};

// One picture for each type of tile.
class PipingSprites : public Component {
 public:
  Picture pipe;
  Picture triangle;
  Picture angle;
  Picture cross;
  Picture start_end;

  const Picture& Pipe() const { return pipe; }
  const Picture& Triangle() const { return triangle; }
  const Picture& Angle() const { return angle; }
  const Picture& Cross() const { return cross; }
  const Picture& Start_end() const { return start_end; }
};
