/*
 * Raises the gauge by a tween and ends the drive when the tween leaves it full.
 */
#include "game/rescue/road/indecator_water.h"

#include "game/rescue/road/road_location.h"
#include "platform/ui/ui_tweens.h"

void IndecatorWater::AddWater(float value) {
  constexpr float kLeastBucket = 0.1f;
  // A share of 0.05 counts as 0.1.
  const float level = Clamp01(waterCount() + std::max(value, kLeastBucket));
  Tweens::FillTo(*notch, level, 0.2f).WhenDone({this, [this] {
                                                  if (waterCount() >= 1) RoadLocation::Instance->End();
                                                }});
}
