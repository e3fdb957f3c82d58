#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "audio/playing_sound.h"
#include "framework/core/settings/audio_group_settings.h"
#include "platform/scene/node.h"

namespace Daxo::Audio {

// An audio group: a growing pool of sources that share a volume and a mute, both kept across launches.
class AudioStreamContainer {
 public:
  static constexpr char settings_volume_pref[] = "daxogroupvolume";
  static constexpr char settings_muted_pref[] = "daxogroupmuted";

  AudioStreamContainer(const AudioGroupSettings& group_settings, std::string name);
  AudioStreamContainer(const AudioStreamContainer&) = delete;

  const std::string& Name() const { return stream_type_name; }
  bool IsMusicLike() const { return group_settings_.isMusicLike; }

  float Volume() const { return volume_; }
  void SetVolume(float volume, bool save_prefs = false);
  float VolumeMultiplierForStreams() const { return volume_ * group_settings_.volume_multiplier; }
  bool IsMuted() const { return mute_; }
  void Mute(bool param, bool save_prefs = false);
  // In a solo group a new sound stops the others.
  bool Solo() const { return solo_playing; }
  void SetSolo(bool solo) { solo_playing = solo; }
  // Whether the pitch follows the game's time scale.
  bool HandleTimeScale() const { return handle_time_scale; }
  void SetHandleTimeScale(bool handle);

  // Clip names ignore case.
  void StopSounds(float fade_duration = 0);
  int StopSound(std::string_view snd_name, float fade_duration = 0);
  bool IsSoundPlaying(std::string_view snd_name, bool searchInWholeSequence = false) const;
  PlayingSound GetPlaying(std::string_view snd_name) const;  // The empty handle when there is none.
  std::vector<PlayingSound> GetAllPlaying() const;

  std::shared_ptr<AudioStream> GetEmpty();
  bool IsPooled(const AudioStream& stream) const;
  void BindStream(std::shared_ptr<AudioStream> stream) { elements.push_back(std::move(stream)); }
  void UnbindStream(const std::shared_ptr<AudioStream>& stream) { std::erase(elements, stream); }

  // Gives the new volume times the multiplier, while Volume() still has the old value.
  Event<float> OnGroupVolumeChanged;

 private:
  std::string stream_type_name;
  AudioGroupSettings group_settings_;
  Ref<Node> src_parent;
  std::vector<std::shared_ptr<AudioStream>> elements;
  float volume_;
  bool mute_;
  bool solo_playing;
  bool handle_time_scale = false;
};

}  // namespace Daxo::Audio
