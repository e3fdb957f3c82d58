#pragma once

#include <vector>

#include "game/shell/widgets/panel_controller.h"
#include "game/shell/widgets/panel_item.h"
#include "game/shell/widgets/snap_scroll_rect.h"
#include "platform/ui/controls/button.h"

// A sliding panel with a paged row of items.
class GamePanel : public Component {
 public:
  using Mode = PanelItem::Mode;

  // Between the items and at both ends, in canvas units.
  static constexpr float offset = 30;

  std::string id;
  // Closes the gap that a used item leaves.
  bool shift = false;
  Ref<ui::Button> button_1;
  Ref<ui::Button> button_2;
  // Covers the items while they close up.
  Ref<Node> save;

  Event<PanelItem&> ItemPress;
  Event<PanelItem&> ItemUp;
  Event<PanelItem&> ItemTurnBack;

  const std::string& ID() const { return id; }
  void ShowPanel(Mode touchMode);
  void HidePanel();

 private:
  void OnEnabled() override;
  void OnDisabled() override;

  void OnItemPress(PanelItem& item);
  void OnItemTurnBack(PanelItem& item);
  void OnItemUsed(PanelItem& item);
  void AllowPaging(bool allowed);
  std::vector<PanelItem*> ShownItems() const;
  void CloseUp();
  void FitWidth(float width);

  Ref<Node> canvas;
  std::vector<Ref<PanelItem>> panelItems;
  Ref<PanelController> panelController;
  Ref<SnapScrollRect> snapScrollRect;
  Mode mode = Mode::touch;
  Ref<ui::Box> widthPanel;
  bool endCalculation = false;
  std::vector<Tween> tweens;
};
