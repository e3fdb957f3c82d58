/*
 * Builds the treasure chest scene: a beach, an animated chest with Zorbu beside it, and a canvas
 * of promotion cards. BuildChest and BuildCards each return the part that HomeAdsBox steers, and
 * BuildChestScene joins them, with the card box also pointing back at its owner. Cards are not
 * made here: BuildCard is handed over as the recipe, and CardTable sizes whatever number turns up.
 */
#include "scenes/chest/chest_scene.h"

#include <algorithm>

#include "platform/core/random.h"
#include "platform/ui/builders.h"
#include "platform/ui/layout/grid.h"
#include "promo/chest/home_ads_box.h"
#include "promo/chest/home_children_box.h"
#include "scenes/common/effects.h"

using namespace Daxo::PopularNotify;

namespace {

constexpr Vec2 kChestFoot{0, -3.6f};
constexpr Vec2 kCardSize{440, 580};
constexpr Vec2 kTableSize{1400, 860};
constexpr float kCardGap = 30;

// The server decides how many cards there are, so they are made as large as still fits.
class CardTable final : public Component {
  // Tries every number of rows and keeps the largest scale that fits both ways, never above 1.
  // With 5 cards, one row allows 1400 / 5 / 470 = 0.6, two rows of up to three allow 860 / 2 / 610
  // = 0.7, and three rows only 0.47. Two rows win, with cells of about 310 by 409.
  void OnFrame() override {
    const int cards = static_cast<int>(std::ranges::count_if(GetNode().Children(), &Node::IsShown));
    // Stores the new count and compares the old one in a single step, so the grid gets a new rule
    // only when the number of shown cards changes.
    if (std::exchange(laidOut_, cards) == cards) return;
    float scale = 0;
    for (int rows = 1; rows <= cards; ++rows) {
      // Rounds up, so that a last row that is not full still counts: 5 cards in 2 rows need 3
      // columns.
      const int columns = (cards + rows - 1) / rows;
      scale = std::max(scale, std::min({1.0f, kTableSize.x / static_cast<float>(columns) / (kCardSize.x + kCardGap),
                                        kTableSize.y / static_cast<float>(rows) / (kCardSize.y + kCardGap)}));
    }
    GetNode().Get<ui::Grid>()->SetRule({.cell = kCardSize * scale, .spacing = Vec2{kCardGap, kCardGap} * scale});
  }

  int laidOut_ = 0;
};

// A new card shows only its panel. The content has alpha 0, the glass is clear and the light is
// hidden, so each must be brought up before it can be seen.
void BuildCard(Node& node) {
  auto& card = node.Add<HomeAdsChildrenElem>();
  card.panelIcon = node.Add<ui::Image>();
  card.button = node.Add<ui::Button>();
  card.button->dullsWhenLocked = false;
  auto& sway = node.Add<Sway>();
  sway.degrees = 2.5f;
  sway.phase = Random::Cosmetic().Float();

  // On a card of 440 by 580 these shares give a window of about 300 by 300. CardTable scales both
  // sides alike, so it stays square. Icon and glass share it and must keep covering each other.
  const ui::Place window = ui::Between({0.159f, 0.379f}, {0.841f, 0.897f});
  Node& content = ui::AddBox(node, "Content");
  card.contentGroup = content.Add<ui::AlphaGroup>();
  card.contentGroup->alpha = 0;
  card.gameIcon = ui::AddPanel(content, "Icon", kWhite, window);
  card.gameIcon->keepsAspect = true;
  card.marketIcon = ui::AddPanel(content, "Market", kClear, ui::Between({0.16f, 0.11f}, {0.84f, 0.29f}));
  card.marketIcon->keepsAspect = true;
  card.glassIcon = ui::AddImage(node, "Glass", "chest/card_glass", window);
  card.glassIcon->color = kClear;

  const ParticleStyle light{.pictures = {"common/sparkle"},
                            .burst = 8,
                            .rate = 6,
                            .lifetime = {0.6f, 1},
                            .area = kCardSize,
                            .speed = 20,
                            .spin = {-90, 90},
                            .size = 70,
                            .fadeIn = 0.3f};
  card.lightParticle = ui::AddBox(node, "Light", ui::Centred()).Hide().Add<Particles>(light, Order::kEffects);
}

HomeChildrenBox& BuildCards(Node& node) {
  auto& cards = node.Add<HomeChildrenBox>();
  cards.blocker = ui::AddPanel(node, "Blocker", kWhite.WithAlpha(0.35f)).GetNode().Hide();
  Node& onward =
      ui::AddImage(*cards.blocker, "Onward", "common/button_next", ui::Pinned({1, 1}, {-110, -115})).GetNode();
  onward.Hide().Add<Sway>().growth = 0.07f;

  cards.gamesContainer = ui::AddBox(node, "Cards", ui::Centred({0, 30}, kTableSize)).Hide();
  // Only a starting size: CardTable replaces the rule once cards are shown.
  cards.gamesContainer->Add<ui::Grid>(ui::Grid::Rule{.cell = kCardSize});
  cards.gamesContainer->Add<CardTable>();
  cards.gamePanelElemPrefab = BuildCard;
  cards.zorbuLogo = Picture::Named("chest/card_zorbu");
  cards.otherLogo = Picture::Named("chest/card_star");
  cards.openSprite = Picture::Named("chest/card_open");
  // Only these two languages get a clip. Another one needs its own chest_cards sound in the folder
  // that carries its name.
  for (const auto language : {Languages::Language::English, Languages::Language::Russian}) {
    const std::string folder = "Sounds/MultiLanguage/" + Daxo::Utils::NameOf(language);
    cards.soundsOnShowIcons.push_back({language, SoundClip::Load(folder + "/chest_cards")});
  }
  return cards;
}

// Zorbu and the pointing hand follow what the chest does.
Animator& BuildChest(Node& scene) {
  Node& place = scene.Child("Zorbu", {-5.9f, -4.1f}).SetScale(1.25f);
  AddShadow(place, 2.4f, 1);
  Rig& zorbu = AddCharacter(place, "default", 2);
  Node& hand = scene.Child("Hint", {0.5f, -1.9f}).Hide();
  AddHintHand(hand);

  Node& chest = scene.Child("Treasure", kChestFoot);
  AddShadow(chest, 6.4f, 1);
  chest.Add<Rig>("chest", 3);
  auto& animator = chest.Add<Animator>();
  // The chest starts out Away. "NewChest" plays Drop, which leads on to Wait by itself;
  // "OpenChest" and "CloseChest" play Open and Close, which name no state to follow.
  animator.Loop("Away").Once("Drop", "Wait").Loop("Wait").Once("Open").Once("Close");
  animator.WhenTriggered("NewChest", "Drop").WhenTriggered("OpenChest", "Open").WhenTriggered("CloseChest", "Close");
  // The handlers capture references to nodes of the scene, not to locals that end with this
  // function. Open has two of them, one for the hand and one for Zorbu.
  animator.OnEnter("Wait", {&hand, [&hand] { hand.Show(); }});
  animator.OnEnter("Open", {&hand, [&hand] { hand.Hide(); }});
  animator.OnEnter("Drop", {&zorbu, [&zorbu] { zorbu.Play("Wave").Queue("Idle", {.loop = true}); }});
  animator.OnEnter("Open", {&zorbu, [&zorbu] { zorbu.Loop("Happy"); }});
  return animator;
}

}  // namespace

void BuildChestScene(Node& scene) {
  scene.Child("Main Camera").Add<Camera>();
  AddBackdrop(scene, "chest/beach");

  Node& canvas = ui::AddCanvas(scene, "HomeAdsBox", ui::Canvas::Mode::InCamera, 100);
  ui::AddPanel(canvas, "Chest", kClear, ui::Centred({0, -130}, {720, 560}));
  auto& box = canvas.Add<HomeAdsBox>();
  box.animator = BuildChest(scene);
  box.homeChildrenBox = BuildCards(ui::AddBox(canvas, "HomeChildrenBox"));
  box.homeChildrenBox->adsBox = box;
  box.confettiClickBox = AddStars(scene, {0, -0.8f});
  // AddStars sets 14 stars at speeds of 3 to 7, and this burst is bigger and faster. Changing the
  // style afterwards works because the stars wait for Play().
  box.confettiClickBox->style.burst = 30;
  box.confettiClickBox->style.speed = {6, 13};
  box.confettiClickBox->style.spread = 130;
  box.confettiOpenBox = AddConfetti(scene);
  box.musicClip = LoadClip("music_chest");
  box.openBoxClip = LoadClip("chest_open");
  box.fireworksClip = LoadClip("chest_fireworks");
}
