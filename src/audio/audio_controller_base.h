#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "audio/audio_handler.h"
#include "audio/audio_stream_container.h"

namespace Daxo::Audio {

// Owns the audio groups and the master volume, follows the global pause, and keeps new sounds out while a transition
// covers the screen. It sets itself up at its first use.
class AudioControllerBase {
 public:
  AudioControllerBase() = delete;

  static void Pause(bool param);
  static bool IsMuted();
  static void SetVolume(float volume, bool save_prefs = false);
  static void Mute(bool main_mute, bool save_prefs = false) { SetVolume(main_mute ? 0 : 1, save_prefs); }

  static void SetSoundsVolume(float volume, bool save_prefs = false);
  static void SetMusicVolume(float volume, bool save_prefs = false);
  static void MuteAllStreams(bool mute, bool save_prefs = false);
  static void Release(bool leave_music = false);
  static void ReleaseLeaveMusic() { Release(true); }

  // Null, with a log line, when there is no such group.
  static AudioStreamContainer* GetGroup(int index);
  static std::vector<AudioStreamContainer*> GetGroups();
  static std::vector<AudioStreamContainer*> GetGroups(bool music_like);

  static bool IsValidPlay();
  // While held, only music-like groups start sounds; the shell holds them from an accepted screen switch until the
  // next screen begins, so that the screen being left says nothing more as it darkens.
  static void HoldSounds(bool hold);
  static bool MayStartIn(const AudioStreamContainer& group);
  static void OnSceneTransitionStart();
  static void OnSceneLoadProgressChange(float percent);

  // Anything but an error is written only when the settings ask for audio detail.
  static void LogMessage(std::string_view msg, bool error = false);

  // Requests, from clips or from localized sound names. Among several names, "||0.5" is a pause of half a second.
  static AudioHandler Play(std::vector<ClipRef> clips);
  static AudioHandler Play(const ClipRef& clip) { return Play(std::vector{clip}); }
  static AudioHandler Play(const std::vector<std::string>& sound);
  static AudioHandler Play(std::initializer_list<std::string> sound) { return Play(std::vector(sound)); }
  static AudioHandler Play(const std::string& sound) { return Play(std::vector{sound}); }
  static AudioHandler PlayRandom(const std::vector<std::string>& sound);

  // These start at once, or join the same sound if it is already playing.
  static PlayingSound PlayMusic(const std::string& name, float volume = 1, bool loop = true);
  static PlayingSound PlayMusic(const ClipRef& clip, float volume = 1, bool loop = true);
  static PlayingSound PlayVoice(const std::string& snd_name, float volume_override = 1, bool loop = false);

 private:
  struct State;
  static State& Initialised();
};

}  // namespace Daxo::Audio
