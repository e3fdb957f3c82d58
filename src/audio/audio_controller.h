#pragma once

#include "audio/audio_controller_base.h"
#include "audio/stream_group.h"

namespace Daxo {

// The game's way to the audio groups: by their names, and with sounds that start in one call.
class AudioController : public Audio::AudioControllerBase {
 public:
  using AudioControllerBase::GetGroup;
  using AudioControllerBase::Release;
  using Names = std::vector<std::string>;
  using Sound = Audio::PlayingSound;
  using enum StreamGroup;

  // Throws std::out_of_range when the settings lack the group.
  static Audio::AudioStreamContainer& GetGroup(StreamGroup group) {
    return *GetGroups().at(static_cast<size_t>(group));
  }

  static void SetStreamsVolume(float volume, StreamGroup group) { GetGroup(group).SetVolume(volume); }
  static void SetStreamsVolume(StreamGroup group, float volume) { SetStreamsVolume(volume, group); }
  static void SetStreamsVolume(float volume, bool is_music);
  static float GetStreamVolume(StreamGroup group) { return GetGroupVolume(group); }
  static float GetGroupVolume(StreamGroup group) { return GetGroup(group).Volume(); }
  static void EnableMusic(bool param) { MuteStreams(MUSIC, !param, true); }
  static void MuteStreams(StreamGroup group, bool param, bool save_settings = false);
  static int StopSound(std::string_view snd_name, StreamGroup group) { return GetGroup(group).StopSound(snd_name); }
  static void Release(StreamGroup group) { GetGroup(group).StopSounds(); }
  static bool IsSoundPlaying(std::string_view snd_name, StreamGroup group);

  // On a pooled source. `interval` lengthens the pause before each clip.
  static Sound PlaySound(const ClipRef& clip, StreamGroup group = FX, float volume_override = 1, bool loop = false);
  static Sound PlaySound(const std::string& snd_name, StreamGroup group = FX, float volume_override = 1,
                         bool loop = false);
  static Sound PlaySound(const std::vector<ClipRef>& clips, StreamGroup group = FX, std::vector<float> intervals = {},
                         float volume_override = 1, bool loop = false);
  static Sound PlaySound(const Names& snd_name, StreamGroup group = FX, float interval = 0, float volume_override = 1,
                         bool loop = false);

  // On the caller's source, unless that is null. These give the time left, which is 0.1 when nothing started.
  static float PlaySound(const ClipRef& clip, SoundSource* custom_src, StreamGroup group, float volume_override = 1,
                         bool loop = false, float pitch = 1, Action on_complete = {});
  static float PlaySound(const std::string& snd_name, SoundSource* custom_src, StreamGroup group = FX,
                         float volume_override = 1, bool loop = false, float pitch = 1, Action on_complete = {});
  static float PlaySound(const std::vector<ClipRef>& clips, SoundSource* custom_src, StreamGroup group = FX,
                         std::vector<float> intervals = {}, float volume_override = 1, bool loop = false,
                         float pitch = 1, Action on_complete = {});
  static float PlaySound(const Names& snd_name, SoundSource* custom_src, StreamGroup group = FX, float interval = 0,
                         float volume_override = 1, bool loop = false, float pitch = 1, Action on_complete = {});

  // Or {"a", "b"} could as well be the two ends of one string.
  template <class... Rest>
  static auto PlaySound(std::initializer_list<std::string> snd_name, Rest&&... rest) {
    return PlaySound(Names(snd_name), std::forward<Rest>(rest)...);
  }
};

}  // namespace Daxo
