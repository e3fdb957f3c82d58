/*
 * Builds the strip on a world canvas: a wheel, a sign with a window of rolling icons, and a button
 * beside them. BuildCell makes the first cell and is also kept by the MovableIcon as the recipe
 * for its cells, so a change to it reaches both. AddRollingIcons returns the window's box, which
 * the strip takes as its scroller.
 */
#include "scenes/menu/promo_strip.h"

#include "game/glue/promo_linker.h"
#include "platform/ui/builders.h"
#include "platform/ui/visuals/clip.h"
#include "scenes/common/buttons.h"

namespace {

constexpr float kIconSize = 140;

void BuildCell(Node& cell) {
  ui::BoxOf(cell).SetPlace(ui::Centred({}, {kIconSize, kIconSize}));
  cell.Add<ui::Image>();
  auto& app = cell.Add<Daxo::Linker::PromoButton>();
  cell.Add<ui::Button>().tapped += {&app, &PromoPlugin::PromoButton::Action};
  // The name's centre is at -140 / 2 - 20 = -90. Being 34 high, it begins at -73, just under the
  // icon's edge at -70.
  ui::Label& name = ui::AddLabel(cell, "Name", "", 24, ui::Centred({0, -kIconSize / 2 - 20}, {170, 34}));
  name.color = kInk;
  name.bestFit = true;
  // A name that happens to contain markup is shown letter for letter.
  name.richText = false;
}

ui::Box& AddRollingIcons(Node& sign) {
  Node& window = ui::AddPanel(sign, "Window", kClear, ui::Centred({0, 4}, {176, 190})).GetNode();
  // Cuts the cells off at the window's edge as they roll through.
  window.Add<ui::Clip>();
  auto& icons = window.Add<Daxo::Linker::MovableIcon>();
  icons.direction = ui::Axis::Vertical;
  icons.mask = ui::BoxOf(window);
  icons.cell = BuildCell;
  icons.obj = ui::BoxOf(window.Spawn("PromoApp", BuildCell));
  return *icons.mask;
}

}  // namespace

void AddPromoStrip(Node& screen) {
  Node& corner = PinToCorner(screen.Child("PromoStrip"), Corner::TopLeft, {1.4f, 1.38f});
  Node& panel = ui::AddBox(AddWorldCanvas(corner, {240, 250}, Order::kButtons), "Panel");
  auto& strip = panel.Add<Daxo::Linker::PromoAnimatedUI>();
  strip.scroll_speed = 60;

  ui::AddImage(panel, "Wheel", "common/loading_wheel", ui::Centred({112, 66}, {100, 100}))
      .GetNode()
      .Add<PromoPlugin::Linker::RotatableObject>();
  strip.scroller = AddRollingIcons(ui::AddImage(panel, "Sign", "menu/promo_sign").GetNode());

  ui::Button& more = ui::AddButton(panel, "MoreGames", "menu/button_more_games", ui::Centred({235, 20}));
  auto& account = more.GetNode().Add<PromoPlugin::Linker::OpenPublishserAccount>();
  more.tapped += {&account, &PromoPlugin::OpenPublishserAccount::Action};
}
