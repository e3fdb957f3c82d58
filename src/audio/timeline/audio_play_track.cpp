/*
 * Copies the track's group, duplicate rule and mixer, and each clip's start offset and speed, into
 * the request held by the clip's asset, then relabels the clip. Enabling the track runs this and
 * names the track after its group; a field changed later reaches the clips at the next refresh.
 */
#include "audio/timeline/audio_play_track.h"

#include "audio/audio_controller_base.h"
#include "audio/timeline/audio_play_asset.h"
#include "framework/basement/utils/utils.h"

namespace Daxo::Playables {

void AudioPlayTrack::OnEnabled() {
  RefreshTrack();
  ResetName();
}

void AudioPlayTrack::RefreshTrack() {
  Utils::Try("Audio Track", [&] {
    for (TimelineClip& clip : clips) RefreshClip(clip);
  });
}

void AudioPlayTrack::RefreshClip(TimelineClip& clip) const {
  if (!clip.asset) return;
  const auto* asset = dynamic_cast<AudioPlayAsset*>(clip.asset.get());
  // Ends this clip only; the loop in RefreshTrack goes on to the next.
  if (!asset) return Audio::AudioControllerBase::LogMessage("This track does not support other kinds of clip", true);
  Audio::AudioHandler& request = *asset->audio.stream;
  request.stream_group_id = group;
  request.duplicates_allowed = allowDuplicate;
  request.mixer_group = mixerGroup;
  request.start_time = static_cast<float>(clip.clipIn);
  request.pitch = static_cast<float>(clip.speed);
  clip.displayName = asset->ToString();
}

void AudioPlayTrack::ResetName() { name = "Play " + Audio::AudioGroupSettings::GetDefaultNameGroup(group); }

}  // namespace Daxo::Playables
