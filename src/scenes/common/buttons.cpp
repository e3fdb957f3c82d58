/*
 * Makes the tappable parts of a screen and puts them together into the pause panel. A picture
 * button is a sprite, a touch area and a ButtonController on one node, and AddButton is the base
 * of the home button and the panel's buttons. The sound toggle is a UI control instead, so it
 * stands on a canvas shrunk to world units.
 */
#include "scenes/common/buttons.h"

#include "audio/controls/audio_toggle.h"
#include "audio/controls/button_click_sound.h"
#include "game/shell/fitting/alignment.h"
#include "game/shell/input/button_locker.h"
#include "platform/ui/builders.h"
#include "scenes/common/effects.h"

namespace {

// Only the drawing gives way under the finger, so the game is free to tween the button's scale.
class ButtonFace final : public Sprite {
 public:
  using Sprite::Sprite;

  void Draw(const Painter& painter) override {
    // Looked up at drawing time, because AddButton adds the face before the controller. Without a
    // controller the picture is drawn plainly.
    const auto* button = GetNode().Get<ButtonController>();
    if (!button || !button->LooksPressed()) return Sprite::Draw(painter);
    Sprite::Draw(painter.Transformed(Affine::From({0, -0.05f}, 0, {0.93f, 0.93f})).Tinted({0.85f, 0.85f, 0.9f, 1}));
  }
};

}  // namespace

ButtonController& AddButton(Node& node, std::string_view picture, ButtonType type, int order) {
  // The face has to come before the touch area, which takes its size, centre and priority from the
  // node's sprite.
  node.Add<ButtonFace>(picture, order);
  AddTouchArea(node, kLeastButtonSize);
  auto& button = node.Add<ButtonController>();
  button.type = type;
  button.click_sound = LoadClip("click");
  return button;
}

void AddVeil(Node& node, int order) {
  node.Add<Veil>().sortOrder = order;
  // The same number orders the drawing and the taps, so buttons placed above the veil, as on the
  // pause panel, are still reached.
  node.Add<Collider>(Outline::Box(Veil::kSize)).priority = order;
  node.Add<ButtonLocker>();
}

// The inset is given as positive distances, and the signs here turn it inwards. The default {1.15,
// 1.1} becomes an offset of -1.15, 1.1 at the bottom right and 1.15, -1.1 at the top left.
Node& PinToCorner(Node& node, Corner corner, Vec2 inset) {
  const bool left = corner == Corner::TopLeft || corner == Corner::BottomLeft;
  const bool top = corner == Corner::TopLeft || corner == Corner::TopRight;
  auto& pin = node.Add<Alignment>();
  pin.hAlign = left ? Alignment::hAlignment::left : Alignment::hAlignment::right;
  pin.vAlign = top ? Alignment::vAlignment::top : Alignment::vAlignment::bottom;
  pin.xOffset = left ? inset.x : -inset.x;
  pin.yOffset = top ? -inset.y : inset.y;
  pin.isUpdate = true;
  return node;
}

Node& AddHomeButton(Node& screen) {
  return AddButton(PinToCorner(screen.Child("HomeButton"), Corner::TopLeft), "common/button_home", ButtonType::Menu)
      .GetNode();
}

// Returns the new canvas child, not `node`. The shrinking is done on that child, which leaves the
// scale of `node` to the caller.
Node& AddWorldCanvas(Node& node, Vec2 size, int order) {
  Node& canvas = ui::AddCanvas(node, "Canvas", ui::Canvas::Mode::InWorld, order);
  ui::BoxOf(canvas).SetSize(size);
  return canvas.SetScale(1 / Picture::kPixelsPerUnit);
}

void AddSoundToggle(Node& node, int order) {
  constexpr Vec2 kSize{156, 164};
  Node& face = ui::AddPanel(AddWorldCanvas(node, kSize, order), "SoundToggle", kClear).GetNode();
  Node& muted = ui::AddImage(face, "Off", "common/button_sound_off").GetNode();
  Node& heard = ui::AddImage(face, "On", "common/button_sound_on").GetNode();
  // The muted picture goes first, as the mark for off.
  face.Add<ui::Toggle>().SetMarks(&muted, &heard);
  face.Add<Daxo::Audio::AudioToggle>().ToggleType = Daxo::Audio::AudioToggle::Toggles::Sounds;
  face.Add<Daxo::ButtonClickSound>();
}

PauseModule& AddPausePanel(Node& screen, ButtonType pauseType) {
  // Any type other than Pause names the node "EscButton". The play button on the board has that
  // name too, so a search by name depends on which parent it starts from.
  Node& pauseButton =
      PinToCorner(screen.Child(pauseType == ButtonType::Pause ? "Pause" : "EscButton"), Corner::TopLeft);
  AddButton(pauseButton, "common/button_pause", pauseType);

  auto& pause = screen.Child("PausePanel", {0, 8, -5}).Add<PauseModule>();
  // Only the board is hidden. The PauseModule sits on the parent, which stays shown.
  Node& board = pause.GetNode().Child("Board").Hide();
  pause.interfaceBtn = pauseButton;
  pause.board = board;

  // Veil, frame and controls take three orders in a row, so the controls are above the veil for
  // both drawing and taps.
  constexpr int kOnBoard = Order::kPanels + 2;
  AddVeil(board.Child("Veil"), Order::kPanels);
  AddSprite(board, "Frame", "common/panel", {}, Order::kPanels + 1);
  AddButton(board.Child("menuTable", {-3, -0.1f}), "common/button_home", ButtonType::menuTable, kOnBoard);
  Node& play = board.Child("EscButton").SetScale(1.7f);
  AddButton(play, "common/button_play", ButtonType::EscButton, kOnBoard);
  // Game time stands still while the panel is down.
  auto& beckoning = play.Add<Sway>();
  beckoning.growth = 0.05f;
  beckoning.inRealTime = true;
  AddButton(board.Child("Restart", {3, -0.1f}), "common/button_restart", ButtonType::Restart, kOnBoard);
  AddSoundToggle(board.Child("Sound", {4.2f, 2.3f}), kOnBoard);
  return pause;
}
