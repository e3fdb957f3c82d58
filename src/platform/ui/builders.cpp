/*
 * Builds common pieces of an interface in one call each, as a named child node with its components
 * and place set. The larger pieces start from the smaller ones: a button is an image first, and a
 * scroll area or slider a panel.
 */
#include "platform/ui/builders.h"

#include "platform/ui/visuals/clip.h"

namespace ui {

Node& AddCanvas(Node& parent, std::string name, Canvas::Mode mode, int sortOrder) {
  return parent.Child(std::move(name)).Add<Canvas>(mode, sortOrder).GetNode();
}

Node& AddBox(Node& parent, std::string name, const Place& place) {
  return parent.Child(std::move(name)).Add<Box>().SetPlace(place).GetNode();
}

Image& AddPanel(Node& parent, std::string name, Color color, const Place& place) {
  return AddBox(parent, std::move(name), place).Add<Image>(color);
}

Image& AddImage(Node& parent, std::string name, std::string_view picture, Place place) {
  Image& image = parent.Child(std::move(name)).Add<Image>(Picture::Named(picture));
  // Anchors that meet and no extra size would leave nothing to see, so the picture's own size is
  // used. Anchors with a span already give a size.
  if (place.extraSize == Vec2{} && place.anchors.Size() == Vec2{}) place.extraSize = image.NaturalSize();
  image.GetBox().SetPlace(place);
  return image;
}

Button& AddButton(Node& parent, std::string name, std::string_view picture, const Place& place) {
  return AddImage(parent, std::move(name), picture, place).GetNode().Add<Button>();
}

Label& AddLabel(Node& parent, std::string name, std::string text, float size, const Place& place) {
  Label& label = AddBox(parent, std::move(name), place).Add<Label>(std::move(text));
  label.size = size;
  return label;
}

ScrollArea& AddScrollArea(Node& parent, std::string name, Axis axis, float length, const Place& place) {
  Node& view = AddPanel(parent, std::move(name), kClear, place).GetNode();
  view.Add<Clip>();
  // Scrolling starts at the left or, as y points up, at the top.
  const float start = axis == Axis::Horizontal ? 0 : 1;
  const Rect edge{OnAxis(axis, start, 0), OnAxis(axis, start, 1)};
  ScrollArea& area = view.Add<ScrollArea>();
  area.axis = axis;
  // The anchors span the starting edge, so the content fills the view across the axis and is
  // `length` long along it. When vertical they run from (0, 1) to (1, 1), and the pivot (0.5, 1)
  // keeps the top in place as the length changes.
  area.content = BoxOf(AddBox(view, "Content", {edge, {}, OnAxis(axis, length, 0), edge.Centre()}));
  return area;
}

Slider& AddSlider(Node& parent, std::string name, Axis axis, Color track, Color handle, const Place& place) {
  Node& node = AddPanel(parent, std::move(name), track, place).GetNode();
  return node.Add<Slider>(axis, AddPanel(node, "Handle", handle).GetBox());
}

}  // namespace ui
