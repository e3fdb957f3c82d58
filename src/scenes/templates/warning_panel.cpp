/*
 * Builds a pop-up on a dimmed full-size backdrop: a body with two texts, a check box, a picture, a
 * progress wheel and two buttons. These parts start hidden and are handed to the WarningPanel
 * component, so whatever opens the panel has to show each part it wants. The Animator's two
 * triggers scale the body up from 0 and back down again.
 */
#include "scenes/templates/warning_panel.h"

#include "framework/core/utility/do_smooth_instruction.h"
#include "game/glue/linker.h"

namespace {

constexpr Color kInk = Color::FromHex(0x3b2a4d);

ui::Label& AddText(Node& parent, std::string name, float size, const ui::Place& place) {
  ui::Label& label = ui::AddLabel(parent, std::move(name), "", size, place);
  label.color = kInk;
  label.bestFit = true;
  label.GetNode().Hide();
  return label;
}

// Returns the element with its own type, so a builder call can be wrapped in this and assigned in
// a single expression.
template <class T>
T& Hidden(T& element) {
  element.GetNode().Hide();
  return element;
}

void AddCheckBox(Node& body, Daxo::WarningPanel& panel) {
  Node& row = ui::AddPanel(body, "Toggle", kClear, ui::Centred({0, -95}, {680, 110})).GetNode().Hide();
  // One place serves both pictures, so that the tick lies exactly over the box.
  const ui::Place mark = ui::Pinned({0, 0.5f}, {60, 0}, {84, 84});
  ui::AddImage(row, "Box", "common/check_box", mark);
  panel.toggle = row.Add<ui::Toggle>();
  panel.toggle->SetMarks(&ui::AddImage(row, "Tick", "common/check_mark", mark).GetNode());
  panel.toggle_text = AddText(row, "Label", 40, ui::Centred({60, 0}, {540, 90}));
  panel.toggle_text->align = {0, 0.5f};
}

// Not a tween, which the global pause would freeze half open.
Action ScaleBody(Animator& animator, Node& body, float from, float to) {
  // Animator and body are captured by reference, so the action must not run after either is gone.
  return {&animator, [&animator, &body, from, to] {
            // Ends a scaling that is still under way. Without this, a Hide during a Show would
            // leave two routines setting the scale by turns.
            animator.StopRoutines();
            Daxo::DoSmoothInstruction scaling(from, to, 0.2f, {&body, [&body](float scale) { body.SetScale(scale); }});
            animator.Run(scaling.SetUnscaleTime(true).Steps());
          }};
}

}  // namespace

void BuildWarningPanel(Node& backdrop) {
  ui::BoxOf(backdrop).SetPlace(ui::Stretched());
  backdrop.Add<ui::Image>(kInk.WithAlpha(0.6f));
  auto& panel = backdrop.Add<Daxo::Linker::WarningPanel>();

  Node& body = ui::AddImage(backdrop, "Body", "common/panel", ui::Centred({0, 40})).GetNode();
  // A tap on the body is not one on the backdrop.
  body.Add<Daxo::PointerClickHandler>();
  panel.panel = ui::BoxOf(body);
  panel.tigle_text = AddText(body, "Title", 58, ui::Centred({0, 165}, {760, 80}));
  panel.tigle_text->bold = true;
  panel.warning_text = AddText(body, "Message", 50, ui::Centred({0, 35}, {760, 160}));
  AddCheckBox(body, panel);
  panel.image = Hidden(ui::AddPanel(body, "Picture", kWhite, ui::Centred({0, -115}, {220, 140})));
  panel.image->keepsAspect = true;
  panel.process_indicator =
      Hidden(ui::AddImage(body, "Progress", "common/loading_wheel", ui::Centred({0, -115}, {130, 130})));
  panel.process_indicator->fill.sweep = Fill::Sweep::Clockwise;
  panel.accept_button = Hidden(ui::AddButton(body, "Accept", "common/button_yes", ui::Centred({210, -250})));
  panel.cancel_button = Hidden(ui::AddButton(body, "Cancel", "common/button_close", ui::Centred({-210, -250})));

  Animator& animator = backdrop.Add<Animator>();
  // Each trigger enters the state of its own name, and it is the entering that starts the scaling
  // below.
  animator.Once("Show").Once("Hide").WhenTriggered("Show", "Show").WhenTriggered("Hide", "Hide");
  animator.OnEnter("Show", ScaleBody(animator, body, 0, 1)).OnEnter("Hide", ScaleBody(animator, body, 1, 0));
  panel.animator = animator;
}
