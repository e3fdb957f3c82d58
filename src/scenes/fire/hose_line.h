#pragma once

#include <vector>

#include "platform/render/drawable.h"
#include "platform/scene/node.h"

// The hose from the truck's reel to the nozzle. It drops from the reel to the road, runs along the road in front of
// the truck and rises to the nozzle's coupling, wherever the finger holds that.
class HoseLine final : public Drawable {
 public:
  HoseLine(Node& reel, Node& coupling);

  void Draw(const Painter& painter) override;
  void ListPictures(std::vector<Picture>& pictures) const override;

 private:
  // Points along the hose, from the reel, in the world.
  std::vector<Vec2> Path() const;

  Ref<Node> reel_;
  Ref<Node> coupling_;
  // Straight pieces, stretched to length.
  Picture piece_, band_;
  Picture end_;
};
