/*
 * Finds the clip for a timeline asset and works out how long it lasts. A named sound comes from
 * the localization, and its pitch can be bent towards a recorded standard length. Preparing the
 * asset in the standard language records that length.
 */
#include "audio/timeline/audio_play_clips.h"

#include <cmath>

#include "framework/core/localization/localization_manager.h"
#include "framework/core/settings/daxo_settings.h"

namespace Daxo::Playables {
namespace {

constexpr double kShortestStandardDuration = 0.1;
// Beyond these a voice sounds wrong.
constexpr double kLowestPitch = 0.85;
constexpr double kHighestPitch = 1.15;

}  // namespace

ClipRef AudioPlayClip::PrepareClip() {
  if (clip) total_duration = CalculateDuration(*clip);
  return clip;
}

ClipRef AudioPlayName::GetClip(const std::string& clipName) { return LocalizationManager::GetSound(clipName); }

ClipRef AudioPlayName::PrepareClip() {
  const ClipRef clip = clipName.empty() ? nullptr : GetClip(clipName);
  if (!clip) return nullptr;
  total_duration = CalculateDuration(*clip);
  if (allow_stretching) Stretch(*clip);
  return clip;
}

void AudioPlayName::Stretch(const SoundClip& clip) {
  const bool standardLanguage = LocalizationManager::GetLanguage() == DaxoSettings::settings().audio_standard_lang;
  // A length below 0.1 seconds counts as not recorded, so the present language's line then sets
  // it.
  if (standardLanguage || standard_duration < kShortestStandardDuration) {
    standard_duration = total_duration / std::abs(audio.stream->pitch);
    return;
  }
  // A 3-second line for a standard of 2 asks for 1.5, gets 1.15 and lasts about 2.61 seconds.
  const double pitch = std::clamp(CalculatePitch(clip, standard_duration), kLowestPitch, kHighestPitch);
  audio.stream->pitch = static_cast<float>(pitch);
  total_duration /= pitch;
}

}  // namespace Daxo::Playables
