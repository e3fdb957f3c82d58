#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/service/workshop/choose_detail.h"
#include "game/service/workshop/engine/detail_controller.h"
#include "game/service/workshop/engine/new_detail.h"
#include "game/service/workshop/engine/water_oil_manager.h"
#include "game/service/workshop/trashcan.h"
#include "game/shell/widgets/panel_controller.h"
#include "platform/motion/animator.h"
#include "platform/motion/particles.h"

namespace Workshop {

class CogwheelManager;
class PipingManager;

// The engine bay, where one part is broken each visit. The motor and the battery are mended in a puzzle; any other
// part is binned and replaced, and then water and oil are refilled.
class BrokenMotorManager : public Component {
 public:
  Ref<Particles> smoke;
  Ref<Particles> sparks_rain;
  Ref<Particles> stars;
  Ref<Particles> wellDone;
  std::vector<Ref<DetailController>> details;
  Ref<NewDetail> newDetail;
  Ref<Trashcan> trashcan;
  Ref<PanelController> panel;
  std::vector<Ref<ChooseDetail>> buttons;
  Ref<SpriteTouchHandler> fixMotor;
  Ref<SpriteTouchHandler> fixWire;
  Ref<CogwheelManager> cog;
  Ref<PipingManager> piping;
  // The highlights, on nodes named like their parts, and their pictures, whose names end in the part's.
  std::vector<Ref<Sprite>> lightBrokenDetailSpriteRenderer;
  std::vector<Picture> lightBrokenDetailImage;
  Ref<WaterOilManager> waterOilManager;
  // The root of the view.
  Ref<Node> self;

  Event<> CogwheelGame;
  Event<> PipingGame;
  // Once a visit.
  Event<> GameOverEvent;

  void StartGame();
  // Breaks that part, or without a name the next of the stored cycle.
  void Reset(std::string brokenDetailName = "");
  void Release();

  // The hood brings its own colour, so the picture is not needed.
  void SetColorHood(const Picture& color, Animator& carHood);
  void OpenHood();
  void CloseHood();

  // Lets the broken part be thrown away, unless a puzzle is still to be solved.
  void TryStartPlayPazleGame();
  // Ends the visit, after the refill or a puzzle.
  void gameOverWaterOil();
  // Skips to the refill, for trying it out.
  void EditorWaterOil();

  void ShowHelpNewDetails();
  void HideHelpNewDetails();

 private:
  void OnEnabled() override;
  void OnDisabled() override;

  void PreparePuzzle(const std::string& name);
  void GoToCogwheel(SpriteTouchHandler& button);
  void GoToPiping(SpriteTouchHandler& button);
  void HideFixButtons();
  void Highlight(std::string_view name);
  // The empty name clears all.
  void ClearHighlight(std::string_view name);
  void congratulation();
  void waterOilPanelShowed();

  // Replacing a part: see part_replacement.cpp.
  void LayOutPanel(std::string_view brokenName);
  void CheckPositionBrokenDetail(DetailController& part);
  void OfferNewDetails();
  void PressButtonNewDetailPanel(ChooseDetail& button);
  void CheckPositionNewDetail();
  bool MountNewDetail();
  void PutNewDetailAway();
  bool IsPartMissing() const;

  Ref<Animator> hood;
  Ref<ChooseDetail> UnbrokenDetail;
  Ref<ChooseDetail> currentDetail;
  Ref<ChooseDetail> brokenDetailButton;
  bool fixMotorFinished = true;
  bool fixWireFinished = true;
  Tween tween;
  std::string tempBrokenDetail;
  bool visitOver_ = false;
};

}  // namespace Workshop
