/*
 * Draws a picture about its pivot, using one mirror transform for both the drawing and the bounds,
 * so that the two agree when the picture is flipped.
 */
#include "platform/render/sprite.h"

#include "platform/scene/node.h"

Sprite::Sprite(Picture shown, int order) : picture(std::move(shown)) { sortOrder = order; }

Sprite::Sprite(std::string_view pictureName, int order) : Sprite(Picture::Named(pictureName), order) {}

Rect Sprite::LocalBounds() const { return Mirror().BoundsOf(picture.Bounds()); }

Rect Sprite::WorldBounds() const { return GetNode().LocalToWorld().BoundsOf(LocalBounds()); }

void Sprite::Draw(const Painter& painter) {
  painter.Transformed(Mirror()).Draw(mask ? mask->Over(picture) : picture, color);
}

void Sprite::ListPictures(std::vector<Picture>& pictures) const { pictures.push_back(picture); }

// The origin stays at zero, so the pivot does not move: a picture reaching from -10 to 30 across
// reaches from -30 to 10 with flipX.
Affine Sprite::Mirror() const { return {{flipX ? -1.0f : 1.0f, 0}, {0, flipY ? -1.0f : 1.0f}, {}}; }
