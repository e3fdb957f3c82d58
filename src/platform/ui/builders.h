#pragma once

#include <string>
#include <string_view>

#include "platform/ui/canvas.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/controls/scroll_area.h"
#include "platform/ui/controls/toggle.h"
#include "platform/ui/visuals/alpha_group.h"
#include "platform/ui/visuals/image.h"
#include "platform/ui/visuals/label.h"

// Each of these makes a new last child of `parent`.
//
//   Node& hud = ui::AddCanvas(screen, "Hud", ui::Canvas::Mode::InCamera, 100);
//   ui::AddButton(hud, "Pause", "common/button_pause", ui::Pinned({1, 1}, {-110, -110})).tapped += {&game,
//   &Game::Pause};
namespace ui {

Node& AddCanvas(Node& parent, std::string name, Canvas::Mode mode = Canvas::Mode::Overlay, int sortOrder = 0);
Node& AddBox(Node& parent, std::string name, const Place& place = Stretched());
Image& AddPanel(Node& parent, std::string name, Color color, const Place& place = Stretched());
// In these two, a pinned or centred place without a size takes the picture's.
Image& AddImage(Node& parent, std::string name, std::string_view picture, Place place = Centred());
Button& AddButton(Node& parent, std::string name, std::string_view picture, const Place& place = Centred());
Label& AddLabel(Node& parent, std::string name, std::string text, float size, const Place& place = Stretched());

// A clipped area whose child "Content" is `length` long and starts at its left or top.
ScrollArea& AddScrollArea(Node& parent, std::string name, Axis axis, float length, const Place& place = Stretched());
// A track with the child "Handle".
Slider& AddSlider(Node& parent, std::string name, Axis axis, Color track, Color handle, const Place& place);

}  // namespace ui
