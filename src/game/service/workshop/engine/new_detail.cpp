/*
 * Gives one carried node the picture of the chosen part and sets it following the finger, keeping
 * the name so that the drop can be matched to a place in the bay.
 */
#include "game/service/workshop/engine/new_detail.h"

#include <utility>

void NewDetail::ChooseNewDetail(const std::string& name) {
  const std::pair<const char*, const Picture&> parts[] = {{"motor", motor},      {"filter1", filter_1},
                                                          {"filter2", filter_2}, {"water1", water_1},
                                                          {"water2", water_2},   {"battery", battery}};
  for (const auto& [partName, picture] : parts) {
    if (name != partName) continue;
    currentDetailName = name;
    GetNode().Get<Sprite>()->picture = picture;
  }
  StartDrag();
}
