/*
 * Passes the game's sound and vibration settings on to the audio groups and the vibration module,
 * keeping no setting of its own. Volumes go to the music or effects group alone, while switching
 * sounds acts on all streams.
 */
#include "game/shell/progress/game_settings_sound.h"

#include "platform/core/per_launch.h"

namespace GameSettings {
namespace {

// PerLaunch finds its value by type, so the wrapper gives this event a place of its own.
struct SilentEvent {
  Event<bool> event;
};

auto& Music() { return Daxo::AudioController::GetGroup(Daxo::StreamGroup::MUSIC); }
auto& Effects() { return Daxo::AudioController::GetGroup(Daxo::StreamGroup::FX); }

}  // namespace

void EnableSounds(bool enabled) { Daxo::AudioController::MuteAllStreams(!enabled, true); }
Event<bool>& OnSoundsEnabled() { return PerLaunch<SilentEvent>().event; }

float GetMusicVol() { return Music().Volume(); }
void SetMusicVol(float volume) { Music().SetVolume(volume, true); }
Event<float>& OnMusicVolumeChanged() { return Music().OnGroupVolumeChanged; }

float GetSoundsVol() { return Effects().Volume(); }
void SetSoundsVol(float volume) { Effects().SetVolume(volume, true); }
Event<float>& OnSoundsVolumeChanged() { return Effects().OnGroupVolumeChanged; }

void EnableVibro(bool enabled) { Daxo::Vibration::SetEnabled(enabled, true); }

}  // namespace GameSettings
