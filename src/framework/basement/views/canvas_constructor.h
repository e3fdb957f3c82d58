#pragma once

#include <string>

#include "platform/scene/stage.h"
#include "platform/ui/builders.h"
#include "platform/ui/controls/text_field.h"

namespace Daxo {

// Builds plain canvases and widgets at run time, and is the base of windows that are built that way.
class CanvasConstructor {
 public:
  // The look of a toggle: a flag that changes side and colour.
  class ChangeToggle final : public Component {
   public:
    Ref<ui::Image> background;
    Ref<ui::Label> label;

    void OnChange(bool isOn);

   private:
    friend class CanvasConstructor;
    Event<ChangeToggle&, bool> OnChangeEvent;
  };

  // The window's root fills the canvas.
  CanvasConstructor(std::string nameObj, Node& canvasRect);

  Ref<Node> baseObject;
  Ref<ui::Box> baseTran;

  static ui::Canvas& CreateCanvas(std::string nameObj, ui::Canvas::Mode renderMode,
                                  Node& parent = Stage::ActiveScene());
  static Node& AddObject(std::string name, Node& parent, const ui::Place& place = {});
  static Node& AddHorizontal(Node& parent);
  static Node& AddVertical(Node& parent);

  // Black, centred and as large as fits.
  static ui::Label& AddText(Node& parent, const ui::Place& place = ui::Stretched());
  static ui::Label& AddText(Node& parent, Vec2 anchorMin, Vec2 anchorMax, float height = 0);
  static ui::Button& AddButton(Node& parent, std::string label, Action onClick);
  // `onChange` does not hear of the initial state.
  static ui::Toggle& AddToggle(Node& parent, std::string label, bool isOn, Handler<ChangeToggle&, bool> onChange);
  // Scrolls vertically; fill its `content`.
  static ui::ScrollArea& AddRectView(Node& parent, float contentHeight);
  static ui::TextField& AddInputField(Node& parent);
};

}  // namespace Daxo
