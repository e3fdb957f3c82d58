/*
 * Builds the dressing game: a girl beside a table of garments, a tube she jumps into, and the
 * hints that go with each garment. Uniform lists the garments, and AddLesson turns each into the
 * garment on the table, the zone it belongs to, an outline on her body and a hint hand.
 * BuildDressUp gives these lessons to DressUpCoach and the garments to DressUpController, so both
 * work on the same objects.
 */
#include "scenes/dressup/dress_up_screen.h"

#include "game/rescue/dressup/dress_up.h"
#include "game/rescue/dressup/dress_up_coach.h"
#include "scenes/common/buttons.h"
#include "scenes/common/effects.h"

namespace {

// A lifted garment rises by 15, which takes it over the Zorbu.
constexpr int kGarmentOrder = 10;
// Her outlines take 21 and the front of the tube 22, so a garment lifted from 10 to 25 passes in
// front of both.
constexpr int kZorbuOrder = 20;

// Small enough that her jump into the tube keeps the helmet in sight.
constexpr float kZorbuScale = 1.55f;
constexpr Vec3 kHold{-1.5f, -4.1f};
// Near her, and she lands waist-deep in it: a longer or higher jump brings her helmet to the home button.
constexpr Vec3 kTube{-4.7f, -2.8f};
constexpr Vec3 kIntoTube{-4.7f, -4.9f};

struct Garment {
  std::string name;
  std::string picture;
  Vec3 onTable;
  // Its outline hangs on this bone, and its zone is this high above her feet, at her own size.
  std::string bone;
  float height;
  std::vector<SlotsAttachment> slots;
};

std::vector<Garment> Uniform() {
  return {
      {"Helmet", "helmet", {3.55f, 2.15f}, "head", 3.8f, {{"Hat", "Helmet"}}},
      {"Coat", "coat", {3.6f, -0.85f}, "body", 1.5f, {{"GBody", "Coat"}, {"GHandL", "Coat"}, {"GHandR", "Coat"}}},
      {"Trousers", "trousers", {6.85f, -1.05f}, "hips", 0.7f, {{"GFootL", "Trousers"}, {"GFootR", "Trousers"}}},
      {"Boots", "boots", {6.8f, 2.05f}, "root", 0.3f, {{"ShoeL", "Boot"}, {"ShoeR", "Boot"}}},
  };
}

Node& AddZone(Node& screen, const Garment& garment) {
  // The height is scaled with her: the helmet's zone is centred at -4.1 + 3.8 * 1.55 = 1.79. The
  // centres for the trousers and the boots are 0.62 apart and their boxes overlap, so the tag says
  // whose zone it is.
  Node& zone = screen.Child(garment.name + "Zone", kHold + Vec3{0, garment.height * kZorbuScale});
  zone.tag = garment.name;
  zone.Add<Collider>(Outline::Box({3.2f, 3.6f})).pickable = false;
  return zone;
}

DressScript& AddGarment(Node& screen, const Garment& garment, Rig& zorbu) {
  Node& node = screen.Child(garment.name, garment.onTable);
  auto& script = AddTappable<DressScript>(node, "dressup/" + garment.picture, kGarmentOrder);
  script.CharacterZorbu = zorbu;
  script.slots = garment.slots;
  script.triggerTag = garment.name;

  // The sprite that AddTappable has added gives the size of the shadow and of the shine.
  const Rect bounds = node.Get<Sprite>()->LocalBounds();
  script.shadow = AddShadow(node, bounds.Size().x * 0.9f, kGarmentOrder - 1);
  script.shadow->GetNode().SetLocalY(bounds.min.y + 0.1f);
  script.shine = AddSprite(node, "Shine", "common/glow", {}, kGarmentOrder - 2);
  // A picture 2.9 units wide gets a scale of (2.9 + 1.1) * 0.5 = 2 across.
  script.shine->GetNode().SetScale((bounds.Size() + Vec2{1.1f, 1.1f}) * 0.5f).Hide().Add<Sway>().growth = 0.08f;
  return script;
}

DressUpCoach::Lesson AddLesson(Node& screen, const Garment& garment, Rig& zorbu) {
  DressScript& script = AddGarment(screen, garment, zorbu);
  script.positionEnd = AddZone(screen, garment);

  const std::string picture = "dressup/outline_" + garment.picture;
  Sprite& outline = AddSprite(zorbu.Mount(garment.bone), garment.name + "Outline", picture, {}, kZorbuOrder + 1);
  Node& hand = screen.Child(garment.name + "Hint", garment.onTable).Hide();
  // The hand's path runs from the table to the zone. It subtracts a position local to the screen
  // from one in the world, so the screen must stand at the origin, unscaled.
  AddHintHand(hand, (script.positionEnd->Position() - garment.onTable).XY());
  return {script, outline.GetNode().Hide(), hand};
}

void AddFurniture(Node& screen) {
  AddBackdrop(screen, "dressup/room");
  AddSprite(screen, "Table", "dressup/table", {5.1f, -3.4f});
  AddSprite(screen, "TubeMouth", "dressup/tube_mouth", kTube, kZorbuOrder - 2);
  AddSprite(screen, "Tube", "dressup/tube", kTube, kZorbuOrder + 2);
  // Over the table, out of her way.
  screen.Child("Alarm", {5.1f, 4.3f}).SetScale(0.6f).Add<Rig>("garage_alarm").Loop("On");
}

}  // namespace

void BuildDressUp(Node& screen) {
  auto& dressUp = screen.Add<DressUp>();
  dressUp.music = AddSound(screen, "music_dressup");
  dressUp.btnMenu = AddHomeButton(screen);
  AddFurniture(screen);

  auto& story = screen.Add<DressUpController>();
  story.positionStart = screen.Child("Start", {15.5f, kHold.y});
  story.positionHold = screen.Child("Hold", kHold);
  story.positionTube = screen.Child("IntoTube", kIntoTube);

  Node& figure = screen.Child("Zorbu", story.positionStart->Position()).SetScale(kZorbuScale);
  Rig& zorbu = AddCharacter(figure, "ZorbuGirl", kZorbuOrder);
  zorbu.flipX = true;
  story.zorbu = figure.Add<ZorbuController>();

  auto& coach = screen.Add<DressUpCoach>();
  coach.story = story;
  coach.sparkles = AddSparkles(screen, kHold + Vec3{0, 3.5f}, {4.5f, 6.5f});
  // The list's order becomes the order of both lessons and elements, so the two match index by
  // index.
  for (const Garment& garment : Uniform()) {
    coach.lessons.push_back(AddLesson(screen, garment, zorbu));
    story.elements.push_back(coach.lessons.back().garment);
  }
}
