/*
 * A drawable whose look lies in public fields, which the bounds and Draw read anew on each call,
 * so changing a field needs no further step.
 */
#pragma once

#include <memory>
#include <string_view>

#include "platform/render/alpha_mask.h"
#include "platform/render/drawable.h"

// One picture with its pivot on the node:  node.Add<Sprite>("menu/play", 5);
class Sprite : public Drawable {
 public:
  Sprite() = default;
  explicit Sprite(Picture shown, int order = 0);
  explicit Sprite(std::string_view pictureName, int order = 0);

  Picture picture;
  Color color = kWhite;
  // About the pivot.
  bool flipX = false;
  bool flipY = false;
  // May be null, and then the picture is drawn whole.
  std::shared_ptr<AlphaMask> mask;

  Rect LocalBounds() const;
  Rect WorldBounds() const;

  void Draw(const Painter& painter) override;
  void ListPictures(std::vector<Picture>& pictures) const override;

 private:
  Affine Mirror() const;
};
