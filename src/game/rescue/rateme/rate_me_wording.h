#pragma once

#include <string>

#include "platform/sound/sound_clip.h"

// The rate-me question in the current language, or in the nearest one that the resources have.
namespace RateMePlugin::RateMeModule {

struct LocalisedData {
  ClipRef audio;
  std::string txt;

  std::string ToString() const;
};

// Both throw std::out_of_range when not even English is there.
std::string GetLocalisedText();
ClipRef GetLocalisedAudio();

}  // namespace RateMePlugin::RateMeModule
