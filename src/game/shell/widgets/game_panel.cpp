/*
 * Runs a row of items: it passes their events on to its own listeners, blocks the page steps while
 * an item is carried, and can close the gap after one is used. OnEnabled collects the items and
 * subscribes to them; ShowPanel must then hand them the canvas and the mode before they can be
 * lifted. OnDisabled unsubscribes, so that enabling again does not make an event arrive twice.
 */
#include "game/shell/widgets/game_panel.h"

#include <algorithm>

#include "platform/motion/tweens.h"

namespace {
constexpr float kPageWidth = 780;
constexpr float kShiftSeconds = 0.5f;
// Longer than kShiftSeconds, to outlast the slide.
constexpr float kCoverSeconds = 0.6f;
}  // namespace

void GamePanel::OnEnabled() {
  panelItems.clear();
  tweens.clear();
  for (PanelItem* item : GetNode().AllBelow<PanelItem>()) {
    // An item that is inactive now stays out of the panel until the next OnEnabled.
    if (!item->GetNode().IsActive()) continue;
    panelItems.emplace_back(item);
    item->ItemPressEvent += {this, &GamePanel::OnItemPress};
    item->ItemUpEvent += {this, [this](PanelItem& released) { ItemUp(released); }};
    item->ItemTurnBack += {this, &GamePanel::OnItemTurnBack};
    item->ItemUsed += {this, &GamePanel::OnItemUsed};
  }
  if (!panelItems.empty()) widthPanel = ui::BoxOf(*panelItems.front()->GetNode().Parent());
  panelController = GetNode().GetBelow<PanelController>();
  snapScrollRect = GetNode().GetBelow<SnapScrollRect>();
  canvas = GetNode().Parent();
}

void GamePanel::OnDisabled() {
  for (const auto& item : panelItems) {
    if (!item) continue;
    for (auto* event : {&item->ItemPressEvent, &item->ItemUpEvent, &item->ItemTurnBack, &item->ItemUsed}) {
      event->RemoveAllOf(*this);
    }
  }
}

void GamePanel::ShowPanel(Mode touchMode) {
  mode = touchMode;
  for (const auto& item : panelItems) item->Init(*canvas, mode);
  if (panelController) panelController->ShowPanel();
}

void GamePanel::HidePanel() {
  for (PanelItem* item : ShownItems()) item->TurnOff(true);
  if (panelController) panelController->HidePanel();
}

void GamePanel::OnItemPress(PanelItem& item) {
  // In touch mode nothing is lifted, so paging stays on.
  if (mode == Mode::swipe) AllowPaging(false);
  ItemPress(item);
}

void GamePanel::OnItemTurnBack(PanelItem& item) {
  ItemTurnBack(item);
  // Another item may still be away from the panel; paging waits for the last one.
  if (std::ranges::all_of(panelItems, [](const auto& each) { return each->StatePosition(); })) AllowPaging(true);
}

void GamePanel::OnItemUsed(PanelItem& /*item*/) {
  AllowPaging(true);
  if (shift) CloseUp();
}

void GamePanel::AllowPaging(bool allowed) {
  if (snapScrollRect) snapScrollRect->SetScrollRect(allowed);
}

std::vector<PanelItem*> GamePanel::ShownItems() const {
  std::vector<PanelItem*> shown;
  for (const auto& item : panelItems) {
    if (item && item->GetNode().IsShown()) shown.push_back(item.Get());
  }
  return shown;
}

void GamePanel::CloseUp() {
  const std::vector<PanelItem*> items = ShownItems();
  float edge = offset;
  for (PanelItem* item : items) {
    const float width = item->CurrentRectTransform().Size().x;
    // Items of width 100 and 200 get their centres at 80 and 260, and edge ends at 390, the width
    // of the whole row.
    tweens.push_back(Tweens::MoveLocalX(item->GetNode(), edge + width / 2, kShiftSeconds));
    edge += width + offset;
  }
  if (!endCalculation) FitWidth(edge);

  if (!save) return;
  save->Show();
  Tweens::RealDelay(this, kCoverSeconds, {save, [this] { save->Hide(); }});
}

void GamePanel::FitWidth(float width) {
  if (width <= kPageWidth) {
    if (button_1) button_1->interactable = false;
    if (button_2) button_2->interactable = false;
    // Once the row fits one page it keeps its width, as later CloseUp calls skip this method.
    endCalculation = true;
  }
  widthPanel->SetExtraSize({width, widthPanel->Size().y});
}
