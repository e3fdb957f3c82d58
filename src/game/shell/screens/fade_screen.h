#pragma once

#include <string>

#include "platform/render/sprite.h"
#include "platform/scene/node.h"

// A moment of black within a screen, behind which the view can be rearranged. The events carry the caller's tag.
class FadeScreen : public Component {
 public:
  Ref<Sprite> blackScreen;
  Event<const std::string&> ScreenIsBlack;
  Event<const std::string&> FadeComplite;

  void Fade_Screen(const std::string& tag);
  void Fade_Screen_2(const std::string& tag) { Fade_Screen(tag); }

 private:
  void OnFirstFrame() override;
};
