/*
 * Builds the board that asks for a rating, with its stars, a close button and a rate button.
 * AddPanel makes the same panel for both entry points, and the canvas it is given decides whether
 * it belongs to a screen or lies over one. Only the full screen adds the controller, the backdrop
 * and two friends.
 */
#include "scenes/rateme/rate_me_screen.h"

#include "audio/controls/button_click_sound.h"
#include "game/rescue/rateme/rate_me_controller.h"
#include "game/rescue/rateme/rate_me_panel.h"
#include "platform/ui/builders.h"
#include "scenes/common/effects.h"

namespace {

using namespace RateMePlugin;

constexpr int kStars = 5;
// Counted from 1, so stars 4 and 5 are positive and 1 to 3 are not.
constexpr int kFirstPositiveStar = 4;

void AddStarRow(Node& board) {
  for (int number = 1; number <= kStars; ++number) {
    // Star 3 is in the middle: the centres run from -352 to 352, with 8 between stars 168 wide.
    // The 3 belongs to a row of five and must change with kStars.
    const ui::Place place = ui::Centred({static_cast<float>(number - 3) * 176, -50}, {168, 163});
    Node& star = ui::AddImage(board, "Star" + std::to_string(number), "common/star", place).GetNode();
    star.Add<StarScript>().positive = number >= kFirstPositiveStar;
  }
}

Node& AddAnswer(Node& board, std::string name, std::string_view picture, const ui::Place& place) {
  Node& button = ui::AddButton(board, std::move(name), picture, place).GetNode();
  button.Add<Daxo::ButtonClickSound>();
  return button;
}

void AddPanel(Node& canvas) {
  // The blue starts at alpha 0, so nothing of it shows around the board until the alpha is raised.
  Node& panel = ui::AddPanel(canvas, "Panel", Color::FromHex(0x4a78d0).WithAlpha(0)).GetNode();
  panel.Add<PanelScript>().order = 10;
  Node& board = ui::AddImage(panel, "Board", "common/panel", ui::Centred({0, 90}, {1100, 650})).GetNode();

  ui::Label& question = ui::AddLabel(board, "Question", "", 68, ui::Centred({0, 150}, {840, 190}));
  question.bold = true;
  question.bestFit = true;
  question.color = kInk;
  question.GetNode().Add<TextScript>();

  AddStarRow(board);
  AddAnswer(board, "Close", "common/button_close", ui::Centred({520, 280})).Add<CloseButton>();
  Node& rate = AddAnswer(board, "Rate", "common/button_yes", ui::Centred({0, -290}, {203, 213}));
  auto& pulse = rate.Add<Sway>();
  pulse.seconds = 1;
  pulse.growth = 0.06f;
  // Takes the sway as its animator, so the pulse must be added first.
  rate.Add<RateButtonScript>().animator = pulse;
}

// Small enough to wave between the board and the edge of a 4:3 or 16:9 window.
Rig& AddFriend(Node& screen, const std::string& skin, Vec3 feet) {
  Node& figure = screen.Child(skin, feet).SetScale(0.8f);
  AddShadow(figure, 2.3f, 19);
  return AddCharacter(figure, skin, 20);
}

}  // namespace

void BuildRateMe(Node& screen) {
  screen.Add<RateMeController>();
  AddBackdrop(screen, "rateme/party");
  AddPanel(ui::AddCanvas(screen, "Canvas", ui::Canvas::Mode::InCamera));
  AddFriend(screen, "Firefighter", {-7.05f, -4.6f}).Loop("Wave");
  // Mirrored, as it stands on the right, as far from the middle as the firefighter on the left.
  AddFriend(screen, "CatGirl", {7.05f, -4.6f}).flipX = true;
}

void BuildRateMeCanvas(Node& node) { AddPanel(ui::AddCanvas(node, "Canvas", ui::Canvas::Mode::Overlay, 100)); }
