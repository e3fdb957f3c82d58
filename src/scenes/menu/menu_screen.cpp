/*
 * Builds the menu, the splash, the choice of apparatus and the forest from a few shared helpers.
 * Each builder adds the screen's main component first, then the backdrop, then what stands before
 * it. On the menu, three of the doors pass a game number to ClickBttn when pressed, while an idle
 * hint leads a hand from door to door. The helpers keep no state between calls and work on the
 * node they are given.
 */
#include "scenes/menu/menu_screen.h"

#include "audio/controls/button_click_sound.h"
#include "diagnostics/hidden_window/hidden_information.h"
#include "framework/core/language_widgets/lang_button.h"
#include "framework/core/language_widgets/language_text.h"
#include "game/rescue/fire/forest_location.h"
#include "game/shell/screens/simple_screens.h"
#include "platform/ui/builders.h"
#include "scenes/common/buttons.h"
#include "scenes/common/effects.h"
#include "scenes/common/idle_hint.h"
#include "scenes/menu/promo_strip.h"

namespace {

// Once the greeting is long over and nobody has touched the screen, a hand taps on one door after another.
class DoorHint final : public IdleHint {
 public:
  // Needs at least one door, as Place takes the turn modulo their number and would divide by zero.
  DoorHint(std::vector<Ref<Node>> doors, Node& hand) : IdleHint(hand, /*patience=*/8), doors_(std::move(doors)) {}

 private:
  static constexpr float kSecondsADoor = 2.7f;

  void Place(Node& hand, float shown) override {
    // The cast cuts off the fraction: at shown = 6, 6 / 2.7 gives turn 2, the third door. With
    // four doors, turn 4 begins at 10.8 and is the first door again.
    const auto turn = static_cast<size_t>(shown / kSecondsADoor);
    hand.SetPosition(doors_[turn % doors_.size()]->Position() + Vec3{0.4f, 0.1f});
  }

  std::vector<Ref<Node>> doors_;
};

void AddSky(Node& screen) {
  const Vec3 clouds[] = {{-9.6f, 3.2f}, {-4.9f, 3.7f}, {4.4f, 5.5f}, {-1.8f, 5.9f}, {10, 2.6f}};
  float phase = 0;
  for (const Vec3 position : clouds) {
    auto& drift = AddSprite(screen, "Cloud", "common/cloud", position, -900).GetNode().Add<Sway>();
    drift.seconds = 24;
    // Raised before it is used, so the five clouds get 0.37, 0.74 and so on up to 1.85, and do not
    // drift in step.
    drift.phase = phase += 0.37f;
    drift.shift = {0.7f, 0};
  }
  // At -950 the sun lies behind the clouds, which are at -900.
  auto& shine = AddSprite(screen, "Sun", "menu/sun", {-6, 4}, -950).GetNode().SetScale(0.8f).Add<Sway>();
  shine.seconds = 8;
  shine.degrees = 20;
}

void AddTitle(Node& title) {
  title.Add<Sprite>("menu/title", 5);
  // The word is a label and not part of the picture, so that its text can follow the language. Its
  // order of 6 keeps it above the title picture at 5.
  ui::Label& word = ui::AddLabel(AddWorldCanvas(title.Child("Word", {0, -0.86f}), {320, 70}, 6), "Text", "Garage", 50);
  word.bold = true;
  word.color = kInk;
  word.GetNode().Add<Daxo::Localization::LanguageTextKey>().text_key = "title_garage";
}

// Places 0 to 3 give x = -5.4, -1.8, 1.8 and 5.4, a row centred on the screen; a fifth door would
// need a new start and step. Each door's phase is 0.25 below its left neighbour's, so they swell
// one after another and not all at once.
ButtonController& AddDoor(Node& screen, std::string name, std::string_view picture, ButtonType type, int place) {
  Node& door = screen.Child(std::move(name), {-5.4f + 3.6f * static_cast<float>(place), -0.22f});
  auto& beckon = door.Add<Sway>();
  beckon.seconds = 2.4f;
  beckon.phase = -0.25f * static_cast<float>(place);
  beckon.growth = 0.018f;
  return AddButton(door, picture, type, 10);
}

// The number is copied into the handler, because the parameter is gone by the time the door is
// pressed.
void OpenGameWhenPressed(ButtonController& door, int game) {
  door.Pressed += {&door, [&door, game] { door.ClickBttn(game); }};
}

// Only the wash, tire and workshop doors are given a game number, 1 to 3. The rescue door and the
// dice have just their ButtonType to say what they do.
void AddGames(Node& screen) {
  ButtonController& rescue = AddDoor(screen, "Play", "menu/door_rescue", ButtonType::Play, 0);
  ButtonController& wash = AddDoor(screen, "PlayCarWash", "menu/door_wash", ButtonType::CarWash, 1);
  ButtonController& tires = AddDoor(screen, "PlayTireService", "menu/door_tires", ButtonType::TireService, 2);
  ButtonController& workshop = AddDoor(screen, "PlayWorkshop", "menu/door_workshop", ButtonType::Workshop, 3);
  OpenGameWhenPressed(wash, 1);
  OpenGameWhenPressed(tires, 2);
  OpenGameWhenPressed(workshop, 3);
  Node& hand = AddHintHand(screen.Child("Hint").Hide()).GetNode();
  // The hand visits the doors in the order of this list, which is left to right as they stand. The
  // dice is not among them.
  screen.Add<DoorHint>(std::vector<Ref<Node>>{rescue.GetNode(), wash.GetNode(), tires.GetNode(), workshop.GetNode()},
                       hand);

  // Clear of the bottom edge, where the wrists rest.
  Node& dice = screen.Child("PlayRandom", {0, -3.0f}).SetScale(1.12f);
  AddButton(dice, "menu/button_random", ButtonType::PlayRandom);
  dice.Add<Sway>().degrees = 8;
}

// With two languages, one tap goes straight to the other.
void AddLanguageButton(Node& node) {
  ui::Button& button =
      ui::AddButton(AddWorldCanvas(node, {156, 164}, Order::kButtons), "Language", "menu/flags/english");
  button.tapped += [] {
    // A stored language that the game lacks has no next one.
    const bool available = Languages::IsAvailable(Languages::GetLanguage());
    Languages::SetLanguage(available ? Languages::GetNextLanguage() : Languages::GetMainLanguage());
  };
  button.GetNode().Add<Daxo::Localization::LangButton>().lang_array = {Picture::Named("menu/flags/english"),
                                                                       Picture::Named("menu/flags/russian")};
  button.GetNode().Add<Daxo::ButtonClickSound>();
}

// Small and unmarked, so that a child does not find it.
void AddTestersCorner(Node& screen) {
  // Without a pass value there is no corner at all, so no collider lies there to catch touches.
  if (Daxo::HiddenInformation::passValue().empty()) return;
  Node& corner = PinToCorner(screen.Child("TestersCorner"), Corner::BottomLeft, {0.25f, 0.25f});
  corner.Add<Collider>(Outline::Box({0.5f, 0.5f}));
  corner.Add<Daxo::HiddenInformation>();
}

// The skin also names the node. A figure right of the middle is mirrored; one at x = 0, like the
// girl on the splash, is not. The shadow at 19 lies just under the rig at 20, and both are in
// front of the doors at 10. The rig is returned so that the caller can add attachments.
Rig& AddFigure(Node& screen, const std::string& skin, Vec3 feet, float scale, std::string_view animation,
               float pace = 1) {
  Node& figure = screen.Child(skin, feet).SetScale(scale);
  AddShadow(figure, 2.3f, 19);
  Rig& rig = AddCharacter(figure, skin, 20).Loop(animation);
  rig.flipX = feet.x > 0;
  rig.timeScale = pace;
  return rig;
}

}  // namespace

void BuildMenu(Node& screen) {
  auto& menu = screen.Add<MenuController>();
  menu.music = AddSound(screen, "music_menu");
  menu.greeting = "menu_hello";

  AddBackdrop(screen, "menu/yard");
  AddSky(screen);
  AddTitle(screen.Child("Title", {0, 3.65f}));
  AddGames(screen);

  AddFigure(screen, "ZorbuDad", {-7.3f, -4.75f}, 0.8f, "Idle")
      .SetAttachment("WeaponR", "Wrench")
      .SetAttachment("Hat", "Cap");
  AddFigure(screen, "Firefighter", {-3.5f, -4.7f}, 0.62f, "Wave");
  AddFigure(screen, "ZorbuBoy", {3.5f, -4.7f}, 0.58f, "Happy", 0.8f);
  // Slower than the firefighter, who has the same animation, so that the two do not wave in step.
  AddFigure(screen, "ZorbuMum", {7.15f, -4.75f}, 0.78f, "Wave", 0.7f);

  AddPromoStrip(screen);
  AddTestersCorner(screen);
  AddSoundToggle(PinToCorner(screen.Child("Sound"), Corner::TopRight));
  // Shares its corner with the sound toggle, so it has an inset of its own to stand clear of it.
  AddLanguageButton(PinToCorner(screen.Child("Flag"), Corner::TopRight, {2.95f, 1.1f}));
}

// Gets no button, unlike the next two screens, which have one for home.
void BuildSplash(Node& screen) {
  screen.Add<SplashController>();
  AddBackdrop(screen, "common/meadow");
  AddSky(screen);
  // The scale is on the title's node, so the picture and the word on it grow together.
  AddTitle(screen.Child("Title", {0, 2.6f}).SetScale(1.5f));
  AddFigure(screen, "ZorbuGirl", {0, -4.2f}, 1.05f, "Wave");
}

void BuildChoiceApparatus(Node& screen) {
  screen.Add<ChoiceApparatus>();
  AddBackdrop(screen, "common/meadow");
  AddSky(screen);
  AddFigure(screen, "Firefighter", {-2.6f, -4}, 1.05f, "Wave");
  AddFigure(screen, "Mechanic", {2.6f, -4}, 1.05f, "Idle").SetAttachment("WeaponR", "Wrench");
  AddHomeButton(screen);
}

void BuildForest(Node& screen) {
  screen.Add<ForestLocation>();
  AddBackdrop(screen, "forest/glade");
  AddFigure(screen, "Firefighter", {-1.6f, -4.2f}, 0.95f, "Wave");
  AddFigure(screen, "RaccoonBoy", {2.2f, -4.1f}, 0.8f, "Happy");
  AddHomeButton(screen);
}
