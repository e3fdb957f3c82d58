// The controller's factories of play requests.
#include "audio/audio_controller_base.h"
#include "framework/core/localization/localization_manager.h"
#include "platform/core/random.h"
#include "platform/storage/text.h"

namespace Daxo::Audio {
namespace {

constexpr std::string_view kPauseMark = "||";

// Pauses add up until the next clip that is found, and those after the last clip become one extra
// interval. So {"a", "||0.5", "||0.25", "b", "||1"} gives the clips a and b with the intervals 0,
// 0.75 and 1. A pause that can't be parsed counts as 0.
AudioHandler RequestForQueue(const std::vector<std::string>& sound) {
  AudioHandler request;
  float pause = 0;
  for (const std::string& entry : sound) {
    if (entry.starts_with(kPauseMark)) {
      pause += Numbers::ParseFloat(entry.substr(kPauseMark.size())).value_or(0);
    } else if (ClipRef clip = LocalizationManager::GetSound(entry)) {
      // Stored even when it is 0, so that intervals[i] stays the pause before audio_clips[i]. A
      // name without a clip adds nothing here, and the pause before it carries over to the next
      // clip.
      request.intervals.push_back(std::exchange(pause, 0));
      request.audio_clips.push_back(std::move(clip));
    }
  }
  if (request.audio_clips.empty()) {
    AudioControllerBase::LogMessage("No sound was found for a queue! Sound Names: " + Strings::Join(sound, ", "), true);
  } else if (pause > 0) {
    request.intervals.push_back(pause);
  }
  return request;
}

// If the group already plays the first clip, the volume and loop given here are applied to that
// running sound.
PlayingSound StartOnce(AudioHandler request, int group, float volume, bool loop) {
  return request.Group(group).Volume(volume).AllowDuplicate(false).Loop(loop).Start();
}

}  // namespace

AudioHandler AudioControllerBase::Play(std::vector<ClipRef> clips) {
  Initialised();
  if (clips.empty()) LogMessage("ArgumentNull - Audio clips can not be empty!", true);
  return AudioHandler(std::move(clips));
}

AudioHandler AudioControllerBase::Play(const std::vector<std::string>& sound) {
  Initialised();
  if (sound.empty()) {
    LogMessage("ArgumentNull - Audio clip names can not be empty!", true);
    return {};
  }
  // A single name is looked up as it stands, without reading pause marks, and leaves intervals
  // empty so that Start can treat it as one plain clip.
  if (sound.size() > 1) return RequestForQueue(sound);
  const ClipRef clip = LocalizationManager::GetSound(sound.front());
  return clip ? Play(clip) : AudioHandler();
}

AudioHandler AudioControllerBase::PlayRandom(const std::vector<std::string>& sound) {
  // The index relies on Random::Int leaving out its upper bound.
  return sound.empty() ? AudioHandler() : Play(sound[Random::Int(0, static_cast<int>(sound.size()))]);
}

PlayingSound AudioControllerBase::PlayMusic(const std::string& name, float volume, bool loop) {
  return StartOnce(Play(name), AudioGroupSettings::MUSIC, volume, loop);
}

PlayingSound AudioControllerBase::PlayMusic(const ClipRef& clip, float volume, bool loop) {
  return StartOnce(Play(clip), AudioGroupSettings::MUSIC, volume, loop);
}

PlayingSound AudioControllerBase::PlayVoice(const std::string& snd_name, float volume_override, bool loop) {
  return StartOnce(Play(snd_name), AudioGroupSettings::VOICE, volume_override, loop);
}

}  // namespace Daxo::Audio
