#pragma once

#include <vector>

#include "platform/render/painter.h"
#include "platform/scene/component.h"

// A component that is drawn while it runs. Back to front goes by sort layer, then sort order, then z (the lower is
// nearer), then the order of the tree.
class Drawable : public Component {
 public:
  int sortLayer = 0;
  int sortOrder = 0;

  // In the world, each camera that sees the node's layer hands over a painter in the node's own space. On the screen,
  // the painter is in screen pixels and comes once, after all cameras.
  enum class Space { World, Screen };
  virtual Space DrawsIn() const { return Space::World; }

  // Without a window this is called only for screenshots, so it must change nothing that the game can see.
  virtual void Draw(const Painter& painter) = 0;

  // Adds the pictures that are worth decoding ahead of time.
  virtual void ListPictures(std::vector<Picture>& /*pictures*/) const {}
};
