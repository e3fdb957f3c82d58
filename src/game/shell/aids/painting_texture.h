#pragma once

#include "platform/input/gestures.h"
#include "platform/render/sprite.h"

// Lets a finger paint over the sprite on its node, or rub it out with a clear colour. It needs a collider.
class PaintingTexture : public Component {
 public:
  // Of the brush, in the picture's pixels.
  int radius = 20;
  Color paintColor = kClear;
  // The share that may still be unpainted when the painting ends.
  float percent = 0;
  // Added to the touched pixel.
  Vec2 offset;
  // Half a second unless positive.
  float timeFade = 0;
  // Touches come through MouseDragExtarnal instead of by themselves.
  bool externalManagement = false;
  Event<PaintingTexture&> PaintingOverEvent;

  // Swaps the sprite's picture for a copy that can be painted.
  void CreateNewTexture();
  void StartPainting();
  void MouseDragExtarnal();
  void PausePainting() { pause = true; }
  void Resume() { pause = false; }

 private:
  using AlgorithmDelegate = bool (*)(Color pixel, Color paint);

  void OnWake() override;
  void OnHeld(const Gesture& gesture);
  void ChangeTexture(Vec2 screenPoint);
  void PaintAround(int x, int y);
  void Finish();

  Ref<Sprite> m_SpriteRenderer;
  Picture texture;
  // As it was at the copy, to tell which pixels count.
  Picture original_;
  Rect worldBox_;
  Color paint_;
  int currentResultPixels = 0;
  int countResultPixels = 0;
  bool painting = false;
  bool pause = false;
  AlgorithmDelegate algorithmChekColorOfPixel = nullptr;
};
