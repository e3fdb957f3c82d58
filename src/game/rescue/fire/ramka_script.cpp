/*
 * Places a frame over a point of the world and shows progress in its strip.
 */
#include "game/rescue/fire/ramka_script.h"

#include "platform/ui/ui_tweens.h"

void RamkaScript::Show(const Node& trf, Vec3 scl, const Camera& mainCamera, const ui::Box& canvasRectTransform,
                       float value) {
  // The negative x mirrors the frame.
  ScaleTo({-scl.x, scl.y});
  twnHelp.Kill();
  // The strip runs against the fire: a size of 0.3 fills it to 0.7, and a fresh 1.14 is clamped to
  // empty.
  twnHelp = Tweens::FillTo(*polosa, Clamp01(1 - value), 0.1f);
  Bla(ui::BoxOf(GetNode()), trf.Position(), mainCamera, canvasRectTransform);
}

void RamkaScript::Bla(ui::Box& go, Vec3 v, const Camera& mainCamera, const ui::Box& canvasRectTransform) {
  // Viewport coordinates run from 0 to 1, so the middle gives no offset, and x = 0.75 on a canvas
  // 800 wide gives 200.
  go.SetOffset((mainCamera.WorldToViewport(v) - Vec2{0.5f, 0.5f}) * canvasRectTransform.Size());
}

// Called every frame, often twice, so the tween before must not be left to pile up.
void RamkaScript::ScaleTo(Vec2 scale) {
  GetNode().SetSiblingIndex(0);
  twn.Kill();
  twn = Tweens::Scale(GetNode(), scale, 1);
}

void RamkaScript::OnDisabled() {
  twn.Kill();
  twnHelp.Kill();
  GetNode().SetScale(0);
}
