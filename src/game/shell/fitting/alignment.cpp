/*
 * Places the node by asking GetScreen for the edges of the view, so the camera chosen there
 * decides the result. Each axis is handled on its own.
 */
#include "game/shell/fitting/alignment.h"

#include "game/shell/fitting/get_screen.h"
#include "platform/render/camera.h"

void Alignment::OnFrame() {
  if (isUpdate) SetAlignment();
}

void Alignment::SetAlignment() {
  // There is none for a moment when a screen swaps its cameras.
  if (!Camera::Main()) return;

  Vec3 place = GetNode().Position();
  if (hAlign == hAlignment::left) place.x = GetScreen::left();
  // The mean of both edges, as the camera may be off the origin: edges at 2 and 10 give 6.
  if (hAlign == hAlignment::center) place.x = (GetScreen::right() + GetScreen::left()) * 0.5f;
  if (hAlign == hAlignment::right) place.x = GetScreen::right();
  if (vAlign == vAlignment::top) place.y = GetScreen::top();
  if (vAlign == vAlignment::center) place.y = (GetScreen::top() + GetScreen::bottom()) * 0.5f;
  if (vAlign == vAlignment::bottom) place.y = GetScreen::bottom();
  GetNode().SetPosition(place + Vec3{xOffset, yOffset});
}
