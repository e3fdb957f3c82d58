#pragma once

#include <string>

#include "platform/ui/visuals/rich_text.h"
#include "platform/ui/visuals/visual.h"

namespace ui {

// Text in a box. Unlike an image, it lets touches through unless told otherwise.
class Label final : public Visual {
 public:
  explicit Label(std::string shown = {}) : text(std::move(shown)) { blocksTouches = false; }

  std::string text;
  float size = 40;
  // Shrinks the text from `size`, at most to `leastSize`, until it fits the box without breaking a word.
  bool bestFit = false;
  float leastSize = 7;
  // {0, 0} is the bottom left of the box and {1, 1} the top right.
  Vec2 align{0.5f, 0.5f};
  bool wraps = true;
  bool bold = false;
  // Its thickness in canvas units.
  float outline = 0;
  Color outlineColor = kBlack;
  // Obeys <b>, <color=#rrggbbaa> and <size=20>.
  bool richText = true;

  // The size at which the text is drawn now.
  float FittedSize();

  void Draw(const Painter& painter) override;

 private:
  // All that decides where the words go.
  struct Setting {
    std::string text;
    Vec2 room;
    float size = 0;
    float leastSize = 0;
    bool wraps = false;
    bool bold = false;
    bool richText = false;

    bool operator==(const Setting&) const = default;
  };

  void Refresh();
  TextStyle StyleAt(float textSize) const;
  bool FitsAt(float textSize) const;

  Setting setting_;
  RichText markup_;
  float fittedSize_ = 0;
};

}  // namespace ui
