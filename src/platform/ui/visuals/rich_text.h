#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/painter.h"

namespace ui {

// Text whose words differ in weight, colour and size. What is not a known tag stays text. Lines break only between
// words, so a long word runs over.
class RichText {
 public:
  struct Word {
    std::string text;
    int newlinesBefore = 0;
    int spacesBefore = 0;
    bool bold = false;
    std::optional<Color> color;
    std::optional<float> size;
  };

  RichText() = default;
  explicit RichText(std::string_view markup, bool obeysTags = true);

  bool HasTags() const { return hasTags_; }
  const std::vector<Word>& Words() const { return words_; }

  Vec2 Measure(const TextStyle& style, float width) const;
  void Draw(const Painter& painter, const TextStyle& style, const Rect& box) const;

 private:
  std::vector<Word> words_;
  bool hasTags_ = false;
};

}  // namespace ui
