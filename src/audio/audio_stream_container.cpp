/*
 * Applies a group's volume, mute and pitch changes to its streams, and finds streams by clip name
 * or hands out an idle one. A source's volume is the product of the group's multiplier, the
 * group's volume and the stream's own volume. The list can hold streams on callers' sources
 * besides the pooled ones; settings and stops reach both, but only pooled streams are reused.
 */
#include "audio/audio_stream_container.h"

#include "audio/audio_controller_base.h"
#include "audio/streams/audio_stream.h"
#include "framework/basement/events/next_frame_call.h"
#include "framework/basement/utils/utils.h"
#include "platform/scene/stage.h"
#include "platform/storage/prefs.h"

namespace Daxo::Audio {

// The initializers call Name(), so stream_type_name must stay the first member declared. The name
// is also part of both preference keys, so a renamed group no longer finds its saved volume and
// mute.
AudioStreamContainer::AudioStreamContainer(const AudioGroupSettings& group_settings, std::string name)
    : stream_type_name(std::move(name)),
      group_settings_(group_settings),
      src_parent(Stage::Persistent().Child("[" + Name() + "]")),
      volume_(Prefs::GetFloat(settings_volume_pref + Name(), 1)),
      mute_(Prefs::GetInt(settings_muted_pref + Name()) == 1),
      solo_playing(group_settings.isSoloGroup) {}

void AudioStreamContainer::SetVolume(float volume, bool save_prefs) {
  if (save_prefs) {
    Prefs::SetFloat(settings_volume_pref + Name(), volume);
    NextFrameCall::SavePrefs();
  }
  // With a multiplier of 0.5, a volume of 0.8 and a stream's own volume of 0.5, the source gets
  // 0.2. The saved value and volume_ leave the multiplier out, so that it is not applied twice.
  const float effective = group_settings_.volume_multiplier * volume;
  for (const auto& stream : elements) {
    if (*stream) stream->Source().SetVolume(effective * stream->OwnVolume());
  }
  // Try keeps a handler that throws from skipping the assignment below.
  Utils::Try("Audio group " + Name(), [&] { OnGroupVolumeChanged(effective); });
  volume_ = volume;
}

void AudioStreamContainer::Mute(bool param, bool save_prefs) {
  // The volume is left alone, so unmuting brings back the earlier level.
  mute_ = param;
  if (save_prefs) {
    Prefs::SetInt(settings_muted_pref + Name(), param ? 1 : 0);
    NextFrameCall::SavePrefs();
  }
  for (const auto& stream : elements) {
    if (*stream) stream->Source().SetMuted(param);
  }
}

void AudioStreamContainer::SetHandleTimeScale(bool handle) {
  handle_time_scale = handle;
  for (const auto& stream : elements) {
    if (*stream) stream->Source().SetPitch(stream->OwnPitch());
  }
}

// These two walk a copy, since a stream that stops may leave the list and its callbacks may add to it.
void AudioStreamContainer::StopSounds(float fade_duration) {
  // The copy also shares ownership, so a stream that leaves the list stays alive until the loop
  // ends.
  for (const auto& stream : std::vector(elements)) stream->Stop(fade_duration);
}

int AudioStreamContainer::StopSound(std::string_view snd_name, float fade_duration) {
  if (snd_name.empty()) return 0;
  AudioControllerBase::LogMessage(fmt::format("StopSound {} with fade {}", snd_name, fade_duration));
  int count = 0;
  for (const auto& stream : std::vector(elements)) {
    // Searching the whole sequence also stops one in which this clip is not the current one.
    if (!stream->IsPlayingClip(snd_name, true)) continue;
    stream->Stop(fade_duration);
    ++count;
  }
  return count;
}

bool AudioStreamContainer::IsSoundPlaying(std::string_view snd_name, bool searchInWholeSequence) const {
  return std::ranges::any_of(
      elements, [&](const auto& stream) { return stream->IsPlayingClip(snd_name, searchInWholeSequence); });
}

PlayingSound AudioStreamContainer::GetPlaying(std::string_view snd_name) const {
  for (const auto& stream : elements) {
    if (stream->IsPlayingClip(snd_name, true)) return PlayingSound(*stream);
  }
  return PlayingSound::Empty;
}

std::vector<PlayingSound> AudioStreamContainer::GetAllPlaying() const {
  std::vector<PlayingSound> sounds;
  for (const auto& stream : elements) {
    if (stream->IsPlaying()) sounds.emplace_back(*stream);
  }
  return sounds;
}

std::shared_ptr<AudioStream> AudioStreamContainer::GetEmpty() {
  for (const auto& stream : elements) {
    // A stream on a caller's source is skipped even when idle, since that source is not the
    // group's to lend. If no pooled stream is idle, the pool grows by one source, with no upper
    // limit.
    if (IsPooled(*stream) && !stream->IsPlaying()) return stream;
  }
  AudioControllerBase::LogMessage("Creating new stream on group " + Name());
  return AudioStream::Create(src_parent->Add<SoundSource>(), *this);
}

bool AudioStreamContainer::IsPooled(const AudioStream& stream) const {
  return src_parent && stream.IsAttachedTo(*src_parent);
}

}  // namespace Daxo::Audio
