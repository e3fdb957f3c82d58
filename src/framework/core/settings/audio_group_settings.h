#pragma once

#include <string>

namespace Daxo::Audio {

// How one audio group plays. A group's id is its place in the project settings.
struct AudioGroupSettings {
  static constexpr int FX = 0;
  static constexpr int VOICE = 1;
  static constexpr int MUSIC = 2;

  static std::string GetDefaultNameGroup(int index) {
    if (index == FX) return "FX";
    if (index == VOICE) return "VOICE";
    return index == MUSIC ? "MUSIC" : "Id " + std::to_string(index);
  }

  bool isMusicLike = false;
  bool isSoloGroup = false;
  float volume_multiplier = 1;
};

}  // namespace Daxo::Audio
