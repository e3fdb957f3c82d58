#include "platform/ui/controls/text_field.h"

#include "platform/input/input.h"

namespace ui {
namespace {

// A UTF-8 letter is one such byte and any number of continuing ones.
bool StartsLetter(char byte) { return (byte & 0xC0) != 0x80; }

}  // namespace

TextField::TextField(Label& view) : view_(view) {
  feedback = Feedback::None;
  view.richText = false;
  Show();
}

void TextField::BeginEditing() {
  editing_ = IsInteractable();
  Show();
}

void TextField::OnTap(const Pointer& /*pointer*/) { BeginEditing(); }

void TextField::OnFrame() {
  if (!editing_) return;
  if (Input::WasPressed(Key::Backspace)) Erase();
  Type(Input::TypedText());
  editing_ = !Input::WasPressed(Key::Enter) && !IsTouchedElsewhere();
  Show();
  if (!editing_) editEnded(std::string(text_));
}

void TextField::OnDisabled() {
  Control::OnDisabled();
  editing_ = false;
  Show();
}

void TextField::Type(std::string_view letters) {
  for (const char byte : letters) {
    if (!digitsOnly || (byte >= '0' && byte <= '9')) text_ += byte;
  }
}

void TextField::Erase() {
  while (!text_.empty() && !StartsLetter(text_.back())) text_.pop_back();
  if (!text_.empty()) text_.pop_back();
}

bool TextField::IsTouchedElsewhere() const {
  return std::ranges::any_of(Input::AllFingers(), [this](const Finger& finger) {
    return finger.state == Finger::State::Began && !GetBox().ScreenBounds().Contains(finger.position);
  });
}

void TextField::Show() const {
  if (!view_) return;
  view_->text = secret ? std::string(std::ranges::count_if(text_, StartsLetter), '*') : text_;
  if (editing_) view_->text += '|';
}

}  // namespace ui
