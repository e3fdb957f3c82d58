#pragma once

#include <memory>
#include <optional>

#include "platform/input/gestures.h"
#include "platform/render/camera.h"
#include "platform/render/sprite.h"

// Rubs a picture out under the finger, and fades the rest away once enough of its rectangle has been touched.
class WipeMask : public Component {
 public:
  // Has the sprite that is rubbed out.
  Ref<Node> dust;
  // The width and height of the soft, oval eraser, in cells of the mask.
  Vec2 eraserSize{20, 20};
  float percent_to_show = 0;

  Node* PointToPaint() const { return pointToPaint.Get(); }
  void SetPointToPaint(Node* point) { pointToPaint = point; }
  void SetPercentToShow(float value) { percent_to_show = value; }
  bool IsImageShown() const { return state_ == State::Faded; }

  // Makes the picture whole again, and takes its bounds as they are now.
  void Init();
  void Release();
  // Starts the fade at once.
  void ShowImage();

  // The position is in cells from the bottom left.
  const AlphaMask& CutHole(Vec2 imageLocalPosition);
  // The share of cells that the eraser has touched at all.
  static float CleaningPercent(const AlphaMask& texture);

 protected:
  virtual bool IsWiping() const { return true; }
  virtual void ReportCleaned() = 0;

  // The main camera when unset.
  Ref<Camera> cameraMask;

 private:
  enum class State { Idle, Wiping, Fading, Faded };

  static constexpr int width = 110;
  static constexpr int height = 110;
  static constexpr float showing_time = 1;

  void OnEnabled() override { Gestures::Held() += {this, &WipeMask::OnClick}; }
  void OnDisabled() override { Gestures::Held() -= {this, &WipeMask::OnClick}; }
  void OnFrame() override;
  void OnAfterRender() override;
  void OnClick(const Gesture& gesture);

  Sprite& DustRenderer() const { return *dust->Get<Sprite>(); }

  State state_ = State::Idle;
  Ref<Node> pointToPaint;
  Rect screen_rect;
  std::optional<Vec2> newHolePosition;
  float cur_time = 0;
  std::shared_ptr<AlphaMask> render_texture = std::make_shared<AlphaMask>(width, height);
};
