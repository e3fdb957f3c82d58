/*
 * Builds a bare screen for trying out ad mediation: a canvas with a coloured panel, a grid that
 * gives rows their size, and a way back to the main menu. BuildRow is not called here but handed
 * to ParentMediationTest as the recipe for a row.
 */
#include "scenes/ads_demo.h"

#include "diagnostics/test_panel/mediation_test.h"
#include "framework/basement/views/canvas_constructor.h"
#include "game/glue/controls/scene_buttons.h"
#include "platform/ui/layout/grid.h"

namespace {

using Daxo::CanvasConstructor;

void BuildRow(Node& row) {
  row.Add<ui::Image>(Color::FromHex(0xfff6e3));
  auto& element = row.Add<Daxo::ADS::Test::ElementMediationTest>();
  // Places are shares of the row: label and error take half its height each and end at 0.72, clear
  // of the button from 0.75.
  element.label = CanvasConstructor::AddText(row, {0.02f, 0.5f}, {0.72f, 1});
  element.label->bold = true;
  element.error = CanvasConstructor::AddText(row, {0.02f, 0}, {0.72f, 0.5f});
  element.show = CanvasConstructor::AddButton(row, "Show", nullptr);
  element.show->GetBox().SetPlace(ui::Between({0.75f, 0.1f}, {0.98f, 0.9f}));
  element.show->GetNode().Get<ui::Image>()->color = Color::FromHex(0x5fc94e);
}

}  // namespace

void BuildAdsDemo(Node& scene) {
  Node& panel = ui::AddPanel(ui::AddCanvas(scene, "Canvas"), "Panel", Color::FromHex(0x544a68)).GetNode();
  panel.Add<ui::Grid>(
      ui::Grid::Rule{.cell = {560, 70}, .spacing = {12, 8}, .margins = ui::Margins::All(20), .align = {0.5f, 1}});
  panel.Add<Daxo::ADS::Test::ParentMediationTest>().element = BuildRow;
  scene.Add<Daxo::SceneManagement::SwitchBackToScene>().target_scene = Daxo::Scenes::MainMenu;
}
