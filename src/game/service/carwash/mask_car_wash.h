#pragma once

#include <string_view>

#include "game/service/carwash/wipe_mask.h"

// The dirt or the foam on a car, which comes off only while the sponge is held.
class MaskCarWash final : public WipeMask {
 public:
  enum class maskType { dirt, foam };

  MaskCarWash() { percent_to_show = 0.5f; }

  maskType type = maskType::dirt;
  // With the name of `type`, once the layer has faded away.
  Event<std::string_view> CleaningEnd;
  static Event<MaskCarWash&>& OnMaskStart();

  void SetCameraMask(Camera* camera) { cameraMask = camera; }
  void StartMask();
  void Switch(bool state) { washing = state; }

 private:
  bool IsWiping() const override { return washing; }
  void ReportCleaned() override { CleaningEnd(type == maskType::dirt ? "dirt" : "foam"); }

  bool washing = false;
};
