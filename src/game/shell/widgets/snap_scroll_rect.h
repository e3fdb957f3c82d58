#pragma once

#include <string>
#include <vector>

#include "platform/ui/controls/scroll_area.h"
#include "platform/ui/visuals/label.h"

// Makes the scroll area on its node come to rest on whole pages: the children of its content.
class SnapScrollRect : public Component, public ui::DragListener {
 public:
  int speed = 10;
  int index = 0;
  // One for each page; only the current page's is shown.
  std::vector<Ref<Node>> indicators;
  Ref<ui::Label> tabName;
  std::string tabNamePrefix;
  Event<int> onPageChanged;

  void InitPoints(int pageCount);
  // Switches NextPage and PreviousPage on or off.
  void SetScrollRect(bool value) { isCanScroll = value; }
  void NextPage();
  void PreviousPage();
  void ChangePage(int delta) { GoTo(index + delta, true); }
  // Without gliding.
  void SetPage(int page) { GoTo(page, false); }
  void UpdateIndicator();

  void OnDrag(const ui::Pointer& /*pointer*/) override { lerp = false; }
  void OnDragEnd(const ui::Pointer& pointer) override;

 private:
  void OnWake() override;
  void OnFrame() override;

  void GoTo(int page, bool glide);
  int NearestPage() const;

  std::vector<float> points;
  int screens = 0;
  float stepSize = 0;
  Ref<ui::ScrollArea> scroll;
  bool lerp = false;
  float target = 0;
  bool isCanScroll = true;
};
