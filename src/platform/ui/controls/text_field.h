#pragma once

#include <string>
#include <string_view>

#include "platform/ui/controls/control.h"
#include "platform/ui/visuals/label.h"

namespace ui {

// One line that the keyboard edits, from a tap on it until Enter or a touch elsewhere.
class TextField final : public Control, public TapListener {
 public:
  explicit TextField(Label& view);

  bool digitsOnly = false;
  // Shows a star for each letter.
  bool secret = false;
  Event<const std::string&> editEnded;

  const std::string& Text() const { return text_; }
  void BeginEditing();

  void OnTap(const Pointer& pointer) override;

 private:
  void OnFrame() override;
  void OnDisabled() override;

  void Type(std::string_view letters);
  void Erase();
  bool IsTouchedElsewhere() const;
  void Show() const;

  Ref<Label> view_;
  std::string text_;
  bool editing_ = false;
};

}  // namespace ui
