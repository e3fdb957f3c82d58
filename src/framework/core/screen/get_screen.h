#pragma once

#include "platform/render/camera.h"

// The edges of the screen in the world. What takes no camera uses FindCamera's, and throws when there is none.
namespace Daxo::GetScreen {

// The main camera, else the one named "Main Camera", else the first.
Ref<Camera> FindCamera();

Vec3 MinWorld(const Camera& cam);
Vec3 MaxWorld(const Camera& cam);

inline float left() { return FindCamera()->View().min.x; }
inline float right() { return FindCamera()->View().max.x; }
inline float bottom() { return FindCamera()->View().min.y; }
inline float top() { return FindCamera()->View().max.y; }
inline float width() { return FindCamera()->View().Size().x; }
inline float height() { return FindCamera()->View().Size().y; }

// The point's z is its distance from the camera.
Vec3 ScreenToWorldPoint(Vec3 point);
inline Vec2 WorldToScreenPoint(Vec3 point) { return FindCamera()->WorldToScreen(point); }

}  // namespace Daxo::GetScreen
