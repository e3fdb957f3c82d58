#pragma once

#include "game/service/carwash/wipe_mask.h"

// A picture that any finger rubs away, to reveal what lies behind it.
class MaskAlpha final : public WipeMask {
 public:
  Event<> CleaningEnd;

  void SetCamera(Camera* camera) { cameraMask = camera; }

  void StartMask() {
    Init();
    percent_to_show = 0.7f;
  }

 private:
  void ReportCleaned() override { CleaningEnd(); }
};
