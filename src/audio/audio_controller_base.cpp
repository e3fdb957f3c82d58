/*
 * Routes the master volume and the pause to SoundListener, and group-wide calls to the streams,
 * from one state that is set up on the first call to need it. The master volume is the listener's
 * own value, apart from the volumes that the groups keep. Two flags decide whether
 * AudioHandler::Start may begin a sound: valid_play closes for all groups during a scene
 * transition, while sounds_held spares the music-like ones. Neither flag stops a sound that is
 * already playing.
 */
#include "audio/audio_controller_base.h"

#include <deque>
#include <stdexcept>

#include "framework/basement/ads/ads_interop.h"
#include "framework/basement/events/next_frame_call.h"
#include "framework/basement/utils/utils.h"
#include "framework/core/pause/pause_manager.h"
#include "framework/core/scene_loading/scene_loader_base.h"
#include "framework/core/settings/daxo_settings.h"
#include "platform/core/log.h"
#include "platform/core/per_launch.h"
#include "platform/sound/sound_listener.h"
#include "platform/storage/prefs.h"

namespace Daxo::Audio {
namespace {

constexpr char kMainVolumePref[] = "DaxoMainVolume";

}  // namespace

using SceneManagement::SceneLoaderBase;

struct AudioControllerBase::State {
  // A deque builds the groups in place and does not move them as it grows. The containers can't be
  // copied, and the pointers from GetGroup and GetGroups must stay valid.
  std::deque<AudioStreamContainer> groups;
  bool valid_play = true;
  bool sounds_held = false;

  // SetVolume and Pause call Initialised again while this runs, so PerLaunch has to hand back this
  // same state during its setup.
  void OnFirstUse() {
    SetVolume(Prefs::GetFloat(kMainVolumePref, 1));
    PauseManager::OnPause() += &Pause;
    Pause(false);
    AdsInterop::SetMutedAdSounds(IsMuted());
    for (const AudioGroupSettings& settings : DaxoSettings::settings().audio_groups) {
      // The size before the insertion is the new group's index, the same one that GetGroup takes:
      // 0 for the first, 1 for the second.
      groups.emplace_back(settings, AudioGroupSettings::GetDefaultNameGroup(static_cast<int>(groups.size())));
    }
    SceneLoaderBase::OnScreenObscured() += &OnSceneTransitionStart;
    SceneLoaderBase::OnLoadProgressChange() += &OnSceneLoadProgressChange;
  }
};

AudioControllerBase::State& AudioControllerBase::Initialised() { return PerLaunch<State>(); }

void AudioControllerBase::Pause(bool param) {
  // Setup must come first: it calls Pause(false), which would undo this call if it ran later.
  Initialised();
  SoundListener::SetPaused(param);
}

bool AudioControllerBase::IsMuted() {
  Initialised();
  return SoundListener::Volume() == 0;
}

void AudioControllerBase::SetVolume(float volume, bool save_prefs) {
  Initialised();
  SoundListener::SetVolume(volume);
  if (save_prefs) {
    Prefs::SetFloat(kMainVolumePref, volume);
    NextFrameCall::SavePrefs();
  }
}

void AudioControllerBase::SetSoundsVolume(float volume, bool save_prefs) {
  for (AudioStreamContainer* group : GetGroups(false)) group->SetVolume(volume, save_prefs);
}

void AudioControllerBase::SetMusicVolume(float volume, bool save_prefs) {
  for (AudioStreamContainer* group : GetGroups(true)) group->SetVolume(volume, save_prefs);
}

void AudioControllerBase::MuteAllStreams(bool mute, bool save_prefs) {
  for (AudioStreamContainer* group : GetGroups()) group->Mute(mute, save_prefs);
}

void AudioControllerBase::Release(bool leave_music) {
  for (AudioStreamContainer* group : leave_music ? GetGroups(false) : GetGroups()) group->StopSounds();
}

AudioStreamContainer* AudioControllerBase::GetGroup(int index) {
  AudioStreamContainer* group = nullptr;
  // A negative index becomes a huge size_t, so at() throws for it just as for one past the end,
  // and group stays null.
  Utils::Try("Audio Groups are not initialized!",
             [&] { group = &Initialised().groups.at(static_cast<size_t>(index)); });
  return group;
}

std::vector<AudioStreamContainer*> AudioControllerBase::GetGroups() {
  std::vector<AudioStreamContainer*> groups;
  for (AudioStreamContainer& group : Initialised().groups) groups.push_back(&group);
  return groups;
}

std::vector<AudioStreamContainer*> AudioControllerBase::GetGroups(bool music_like) {
  std::vector<AudioStreamContainer*> groups = GetGroups();
  std::erase_if(groups, [&](const AudioStreamContainer* group) { return group->IsMusicLike() != music_like; });
  return groups;
}

bool AudioControllerBase::IsValidPlay() {
  bool& valid_play = Initialised().valid_play;
  // A simulated switch reports no progress that could open the gate.
  if (!valid_play && !SceneLoaderBase::IsLoadingLevel()) valid_play = true;
  return valid_play;
}

void AudioControllerBase::HoldSounds(bool hold) { Initialised().sounds_held = hold; }

bool AudioControllerBase::MayStartIn(const AudioStreamContainer& group) {
  return group.IsMusicLike() || !Initialised().sounds_held;
}

void AudioControllerBase::OnSceneTransitionStart() {
  ReleaseLeaveMusic();
  Initialised().valid_play = false;
}

// At 0.5 the gate is still shut and at 0.51 it opens; a later report of 0.5 or less shuts it
// again.
void AudioControllerBase::OnSceneLoadProgressChange(float percent) { Initialised().valid_play = percent > 0.5f; }

void AudioControllerBase::LogMessage(std::string_view msg, bool error) {
  if (error) {
    Log::Error("Audio: {}", msg);
  } else if (DaxoSettings::settings().audio_controller_debug) {
    Log::Debug("Audio: {}", msg);
  }
}

}  // namespace Daxo::Audio
