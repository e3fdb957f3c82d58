#pragma once

#include <vector>

#include "platform/ui/axis.h"
#include "platform/ui/box.h"

namespace PromoPlugin {

// What a promo strip drives.
class IMovable : public Component {
 public:
  // The distance to move in each frame.
  virtual void SetSpeed(float speed) = 0;
};

// An endless chain of cells behind a window: a cell that leaves it goes to the far end.
class MovableObject : public IMovable {
 public:
  using Directions = ui::Axis;

  Directions direction = Directions::Horizontal;
  Ref<ui::Box> obj;   // the first cell
  Builder cell;       // makes the others like it
  Ref<ui::Box> mask;  // the window
  float acceleration = 1;

  void SetSpeed(float distance) override { speed = distance; }

 protected:
  void OnFirstFrame() override;
  void OnFrame() override;
  virtual void ItemRepositioned(int /*index*/) {}

  std::vector<Ref<ui::Box>> items_to_move;

 private:
  float Along(Vec2 vector) const { return ui::Along(direction, vector); }
  Vec2 OnAxis(float length) const { return ui::OnAxis(direction, length, 0); }
  void AddCell(ui::Box& box);

  float speed = 0;
};

// A scroller of promo buttons, whose cells are so long that one icon passes the window at a time.
class MovableIcon : public MovableObject {
 protected:
  void OnFirstFrame() override;
  void ItemRepositioned(int index) override;
};

// A decoration that turns a degree for each unit that the strip moves.
class RotatableObject : public IMovable {
 public:
  float speed = 0;
  float acceleration = 1;

  void SetSpeed(float distance) override { speed = acceleration * distance; }

 protected:
  void OnWake() override;
  void OnFrame() override;
};

}  // namespace PromoPlugin
