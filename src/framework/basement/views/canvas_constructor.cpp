/*
 * Builds widgets by adding nodes under a parent and putting components on them. Buttons, toggles
 * and input fields start as a coloured panel from AddPlate, get a label from AddText, and return
 * their control for further setup. A toggle also carries a ChangeToggle, which repaints the flag
 * and passes changes on through its own event. The constructor makes a stretched root, which can
 * serve as the parent for the same builders.
 */
#include "framework/basement/views/canvas_constructor.h"

#include "platform/ui/layout/stack.h"

namespace Daxo {
namespace {

constexpr Color kButtonColor = Color::FromBytes(255, 255, 255, 175);
constexpr Color kToggleColor{0.8f, 0.8f, 0.8f, 1};
constexpr Color kFlagOnColor = Color::FromBytes(150, 220, 160);
constexpr Color kFlagOffColor = Color::FromBytes(215, 160, 160);
constexpr Color kRectViewColor{0.8f, 0.8f, 0.8f, 0.3f};

Node& AddStack(std::string name, Node& parent, ui::Axis axis) {
  Node& node = CanvasConstructor::AddObject(std::move(name), parent);
  node.Add<ui::Stack>(ui::Stack::Rule{.axis = axis, .spacing = 7, .margins = ui::Margins::All(3)});
  return node;
}

Node& AddPlate(std::string name, Node& parent, Color color) {
  return ui::AddPanel(parent, std::move(name), color, ui::Place{}).GetNode();
}

}  // namespace

void CanvasConstructor::ChangeToggle::OnChange(bool isOn) {
  // Anchors are fractions of the parent: when on, the flag spans 0 to 0.5 of the width, when off
  // 0.5 to 1.
  const float left = isOn ? 0 : 0.5f;
  background->GetBox().SetAnchors({left, 0}, {left + 0.5f, 1});
  background->color = isOn ? kFlagOnColor : kFlagOffColor;
  // Raised last, so that listeners find the flag already repainted.
  OnChangeEvent(*this, isOn);
}

// baseTran is made from baseObject. Members are initialised in the order of their declaration, so
// baseObject must stay declared first.
CanvasConstructor::CanvasConstructor(std::string nameObj, Node& canvasRect)
    : baseObject(AddObject(std::move(nameObj), canvasRect, ui::Stretched())), baseTran(ui::BoxOf(*baseObject)) {}

ui::Canvas& CanvasConstructor::CreateCanvas(std::string nameObj, ui::Canvas::Mode renderMode, Node& parent) {
  return parent.Child(std::move(nameObj)).Add<ui::Canvas>(renderMode);
}

Node& CanvasConstructor::AddObject(std::string name, Node& parent, const ui::Place& place) {
  return ui::AddBox(parent, std::move(name), place);
}

Node& CanvasConstructor::AddHorizontal(Node& parent) { return AddStack("Horizontal", parent, ui::Axis::Horizontal); }
Node& CanvasConstructor::AddVertical(Node& parent) { return AddStack("Vertical", parent, ui::Axis::Vertical); }

ui::Label& CanvasConstructor::AddText(Node& parent, const ui::Place& place) {
  ui::Label& text = AddObject("Text", parent, place).Add<ui::Label>();
  text.bestFit = true;
  text.color = kBlack;
  return text;
}

ui::Label& CanvasConstructor::AddText(Node& parent, Vec2 anchorMin, Vec2 anchorMax, float height) {
  return AddText(parent, ui::Place{{anchorMin, anchorMax}, {}, {0, height}});
}

ui::Button& CanvasConstructor::AddButton(Node& parent, std::string label, Action onClick) {
  Node& node = AddPlate("Button", parent, kButtonColor);
  // The text is a child stretched over the plate, while the button itself sits on the plate's
  // node.
  AddText(node).text = std::move(label);
  ui::Button& button = node.Add<ui::Button>();
  button.tapped += std::move(onClick);
  return button;
}

ui::Toggle& CanvasConstructor::AddToggle(Node& parent, std::string label, bool isOn,
                                         Handler<ChangeToggle&, bool> onChange) {
  Node& node = AddPlate("Toggle", parent, kToggleColor);
  ChangeToggle& look = node.Add<ChangeToggle>();
  look.background = ui::AddPanel(node, "Flag", kWhite);
  look.label = AddText(node);
  look.label->text = std::move(label);

  ui::Toggle& toggle = node.Add<ui::Toggle>();
  // ChangeToggle shows the state by itself, so the control adds no feedback of its own.
  toggle.feedback = ui::Control::Feedback::None;
  // The order of these steps matters. The value is set before OnChange is attached, the look is
  // then painted once by hand, and the caller's handler joins last; attached before that call, it
  // would hear of the initial state.
  toggle.SetOn(isOn);
  toggle.changed += {&look, &ChangeToggle::OnChange};
  look.OnChange(isOn);
  look.OnChangeEvent += std::move(onChange);
  return toggle;
}

ui::ScrollArea& CanvasConstructor::AddRectView(Node& parent, float contentHeight) {
  ui::Place place;
  place.pivot = {0.5f, 1};
  ui::ScrollArea& view = ui::AddScrollArea(parent, "RectView", ui::Axis::Vertical, contentHeight, place);
  // Relies on the scroll area having an image on its own node.
  view.GetNode().Get<ui::Image>()->color = kRectViewColor;
  return view;
}

ui::TextField& CanvasConstructor::AddInputField(Node& parent) {
  Node& node = AddPlate("InputField", parent, kWhite);
  ui::Label& text = AddText(node);
  // Typed text must appear as typed, so tags in it are not taken for formatting.
  text.richText = false;
  ui::TextField& field = node.Add<ui::TextField>(text);
  field.feedback = ui::Control::Feedback::None;
  return field;
}

}  // namespace Daxo
