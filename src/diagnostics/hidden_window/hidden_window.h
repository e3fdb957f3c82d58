/*
 * Declares a window that starts building itself when it wakes and keeps the name of the scene to
 * return to.
 */
#pragma once

#include "diagnostics/hidden_window/hidden_information.h"
#include "framework/basement/views/canvas_constructor.h"

namespace Daxo {

class BannerControls;

// The tester's window: facts about the build, controls to try ads with, and the live state of the mediation.
class HiddenInformation::HiddenWindow final : public Component, public CanvasConstructor {
 public:
  HiddenWindow(Node& canvas, std::string backToSceneName)
      : CanvasConstructor("Window", canvas), backToSceneName(std::move(backToSceneName)) {}

  void CloseWindow() { LeaveFor(backToSceneName); }

 private:
  // Strip kept free at the right for the slider; the content and the bottom bar both give it up.
  static constexpr float rightScrollOffset = 25;
  // Height of the bottom bar and of the strip clipped off the content, which must agree or rows
  // would show behind the bar.
  static constexpr float controllsHeigh = 70;

  void OnWake() override { Run(Build()); }
  Routine Build();
  Node& NextRow(const char* name, float height);
  void AddScrollArea();
  void AddHeader();
  void AddControls();
  ui::Label& AddInfoRow(const char* name);
  void AddLists();

  void TryInterstitial();
  void TryRewarded();
  void ShowPanelAgain();
  void UpdateLastInterInfo();
  void UpdateLastRewardedInfo(const std::string& result);

  std::string backToSceneName;
  Ref<ui::ScrollArea> mainScrollRect;
  Ref<ui::Box> mainContentTran;
  Ref<ui::Label> lastInterstitialInfo;
  Ref<ui::Label> lastRewardedInfo;
  Ref<BannerControls> banner_;
  // Distance from the content's top to the next row; NextRow advances it.
  float contentHeight_ = 5;
};

}  // namespace Daxo
